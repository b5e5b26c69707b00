/*
 * Moves a piece up or down as far as all its blocks can go together, and turns it about the
 * board's middle. Each block measures its own way, the shortest one wins, and the anchor moves
 * before the layers because CellOf is computed from it.
 */
#include <algorithm>

#include "board/BoardManager.h"
#include "board/pieces/Piece.h"
#include "view/displays/BasePieceDisplay.h"

namespace zorvane {

int Piece::castBlock(Int2 cell, int step) const {
    int free = 0;
    for (cell.y += step; boardMgr_.IsInBoard(cell); cell.y += step, ++free) {
        if (!boardMgr_[cell].CanDropBasicLayer()) return boardMgr_[cell].HasPiece(*this) ? -1 : free;
    }
    return free;
}

int Piece::travel(int step) {
    int distance = -1;
    for (int block = 0; block < BlockCount() && distance != 0; ++block) {
        const int free = castBlock(CellOf(block), step);
        // An own block in the way sets no limit. Results of 3, -1 and 2 give a distance of 2.
        if (free >= 0) distance = distance < 0 ? free : std::min(distance, free);
    }
    if (distance <= 0) return 0;

    position_.y += distance * step;
    for (int block = 0; block < BlockCount(); ++block)
        boardMgr_[CellOf(block)].MoveLayerAnim(*display_->CellLayers()[block]);
    return distance;
}

bool Piece::Drop() {
    if (isDestroyed_) return false;
    // A hanging piece becomes an ordinary one even if it then has no room to fall.
    if (isHanging_) display_->SetAlpha(1);
    isHanging_ = false;

    const int distance = travel(-1);
    if (distance == 0) return false;
    display_->Drop(distance);
    IsJustDrop = true;
    return true;
}

bool Piece::DropUp() {
    return !isDestroyed_ && travel(1) > 0;
}

void Piece::moveBlockAnim(int block, Int2 posInPiece) {
    node_.NodeConnects[block].PosInPiece = posInPiece;
    boardMgr_[CellOf(block)].MoveLayerAnim(*display_->CellLayers()[block]);
}

void Piece::Flip() {
    const Int2 highest = node_.Highest();
    // On a board of 8 by 10, an anchor at (2, 3) with its highest block at (1, 0) moves to (4, 6).
    position_ = Int2(boardMgr_.Width(), boardMgr_.Height()) - 1 - (position_ + highest);
    for (int block = 0; block < BlockCount(); ++block) {
        Int2& posInPiece = node_.NodeConnects[block].PosInPiece;
        posInPiece = highest - posInPiece;
        boardMgr_[CellOf(block)].MoveLayer(*display_->CellLayers()[block]);
    }
    // Neighbours have changed sides, so the links must be rebuilt before onReshaped picks textures
    // from them.
    node_.ReconstructConnect();
    onReshaped();
    // The camera turns in this same frame, so the picture cannot wait for the end of the turn.
    display_->ReclaimPosition(position_);
}

}  // namespace zorvane
