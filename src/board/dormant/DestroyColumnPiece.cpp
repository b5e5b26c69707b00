/*
 * Marks the columns of a piece for destruction when it goes, and decides whether a hit takes one
 * block or the whole piece. RemoveRow passes each hit cell to RemovePoint, which first asks
 * PreRemovePoint. In the plain form any hit destroys the piece; in the DestroyColumn2 form, some
 * blocks can go singly through removeBlock. The display's layers and the node's blocks share their
 * indices, so both lists must change together.
 */
#include "board/dormant/DestroyColumnPiece.h"

#include <algorithm>
#include <vector>

#include "board/PieceDestroyData.h"
#include "shell/SinglePlayStatistics.h"
#include "view/displays/BasePieceDisplay.h"

namespace zorvane {

DestroyColumnPiece::DestroyColumnPiece(const PieceSetup& setup) : Piece(setup) {
    setupDestroyType2();
}

void DestroyColumnPiece::setupDestroyType2() {
    if (Mask() != PieceMask::DestroyColumn2 || isRequireDestroyCenter_) return;
    isRequireDestroyCenter_ = true;
    const auto found = std::ranges::find(node_.NodeConnects, NodeSide::Side0000, &PieceNodeConnect::Side);
    if (found != node_.NodeConnects.end()) center_ = static_cast<int>(found - node_.NodeConnects.begin());
}

LayerTextureId DestroyColumnPiece::GetTextureId(const PieceNodeConnect& block) const {
    if (!isRequireDestroyCenter_ || block.Index == center_) return LayerTextureId::SprDestroyColumn;
    return Piece::GetTextureId(block);
}

void DestroyColumnPiece::Destroy(bool inGameDestroy) {
    if (IsDestroyed()) return;
    // Done while the blocks still have their cells. Blocks in columns 2 and 4 set bits 4 and 16,
    // adding 20 to the mask; two blocks in one column set the same bit.
    for (int block = 0; block < BlockCount(); ++block)
        playStats_.RequestDestroyColumn |= LineBit(CellOf(block).x);
    Piece::Destroy(inGameDestroy);
}

bool DestroyColumnPiece::PreRemovePoint(Int2 point) {
    if (isRequireDestroyCenter_) {
        const int block = blockAt(point);
        // False leaves the decision to RemovePoint; true means that the piece has already been
        // destroyed.
        if (block < 0) return false;
        const PieceNodeConnect& node = node_.NodeConnects[block];
        // An arm that sticks out on its own goes alone.
        if (block != center_ && !HasAny(node.Side, NodeSide::Left | NodeSide::Right)) return false;
    }
    Destroy(true);
    return true;
}

void DestroyColumnPiece::RemoveRow(int row) {
    // The cells are gathered first, because each removal can shift the block indices or destroy
    // the piece, after which RemovePoint returns at once.
    std::vector<Int2> inRow;
    for (int block = 0; block < BlockCount(); ++block) {
        if (CellOf(block).y == row) inRow.push_back(CellOf(block));
    }
    for (const Int2 cell : inRow) RemovePoint(cell);
}

void DestroyColumnPiece::RemovePoint(Int2 point) {
    if (IsDestroyed() || PreRemovePoint(point)) return;
    if (BlockCount() == 1) return Destroy(true);
    if (const int block = blockAt(point); block >= 0) removeBlock(block);
}

void DestroyColumnPiece::removeBlock(int block) {
    std::vector<ICellLayer*>& layers = display_->CellLayers();
    layers[block]->Destroy();
    layers.erase(layers.begin() + block);
    node_.NodeConnects.erase(node_.NodeConnects.begin() + block);
    // The rest keep their order, and lose their links to the block that went.
    node_.ReconstructConnect();
    // Erasing a block before the centre moves it down one: with the centre at 2, losing block 0
    // leaves it at 1. The centre itself does not get here, since a hit on it destroys the whole
    // piece.
    if (center_ > block) --center_;
    UpdateTexture();
}

}  // namespace zorvane
