/*
 * Turns a touch into sideways movement of a piece by whole columns. A press stores the world x it
 * began at, each drag measures its offset from there, and the release makes the result the new
 * position. Until then `position_` keeps the start of the drag and `dragOffset_` the distance
 * shown. With the move-through option a blocked drag is handed to the board's push rule, whose
 * record has to be committed or undone when the drag ends.
 */
#include "board/BoardManager.h"
#include "board/pieces/Piece.h"
#include "engine/render/Camera.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "view/displays/BasePieceDisplay.h"

namespace zorvane {

bool Piece::isLockedAtTop() const {
    return isHanging_ && playStats_.HasOption(GameOption::LockTop);
}

// Burning outweighs freezing: a piece with both states can still be picked up.
bool Piece::refusesTouch() const {
    const bool isFrozen = HasAny(Status, PieceStatus::Freezing) && !HasAny(Status, PieceStatus::Burning);
    return isDestroyed_ || IgnoreInput || isFrozen;
}

void Piece::grab(Float2 touch) {
    touchDownX_ = Global::Instance->GCamera->ScreenToWorld(touch).x;
    isSelected_ = true;
    display_->Select();
}

// Measured from the press and not from the last event, so rounding errors don't add up. A press at
// 2.3 and a touch now at 3.9 give 1.6, which rounds to 2.
int Piece::offsetOf(Float2 touch) const {
    return RoundToInt(Global::Instance->GCamera->ScreenToWorld(touch).x - touchDownX_);
}

void Piece::MouseDown(Float2 touch) {
    if (refusesTouch() || isLockedAtTop()) return;
    grab(touch);
    gameE_.OnPieceSelected.Raise(*this);
}

void Piece::MouseDrag(Float2 touch) {
    if (!isSelected_ || isLockedAtTop()) return;
    const int offset = offsetOf(touch);
    if (!checkMovePossible(offset)) {
        offset > 0 ? display_->ShowStuckRight() : display_->ShowStuckLeft();
        // The offset has to differ from the one shown, or each further event at the same spot
        // would try the push again.
        const bool mayPush = playStats_.HasOption(GameOption::MoveThrough) && offset != dragOffset_;
        if (!mayPush || !boardMgr_.Pushes().TryPush(*this, offset)) return;
    }
    if (offset == dragOffset_) return;
    slideTo(offset);
    gameE_.OnPieceMoved.Raise(*this);
}

// Returns true only when the release counts as a move.
bool Piece::MouseUp(Float2 /*touch*/) {
    if (!isSelected_ || isLockedAtTop()) return false;
    isSelected_ = false;
    // Has to be asked before `Commit`, which sets the answer back to true. A piece let go at its
    // start still makes a move if it met another on the way.
    const bool metAnother = playStats_.HasOption(GameOption::MoveThrough) && !boardMgr_.Pushes().CanReturn();
    if (dragOffset_ == 0 && !metAnother) {
        endDragAtStart();
        return false;
    }

    position_ = MovingPosition();
    dragOffset_ = 0;
    boardMgr_.Pushes().Commit();
    display_->PieceDropped();
    gameE_.OnPieceSlideForTracking.Raise(playStats_, *this);
    for (int order = 0; order < GameEvents::MaxOrderOnPieceDropped; ++order)
        gameE_.OnPieceDropped.Raise(*this, order);
    return true;
}

// Brings the dragged piece home first, then those it pushed. A lock goes back without announcing
// its return.
void Piece::CancelDrag() {
    if (!isSelected_) return;
    isSelected_ = false;
    slideTo(0);
    boardMgr_.Pushes().Undo();
    if (!Is(PieceMask::Lock)) endDragAtStart();
}

void Piece::endDragAtStart() {
    display_->PieceReturned();
    gameE_.OnPieceReturned.Raise(*this);
}

bool Piece::CanMove() {
    if (isDestroyed_) return false;
    if (playStats_.HasOption(GameOption::MoveThrough)) {
        return boardMgr_.Pushes().CanPush(*this, 1) || boardMgr_.Pushes().CanPush(*this, -1);
    }
    return checkMovePossible(1) || checkMovePossible(-1);
}

// Tests each column on the way, so a piece can't jump over another: an offset of -3 tests -1, -2
// and -3. Offset 0 tests nothing and is possible. The piece's own cells don't block it.
bool Piece::checkMovePossible(int offset) const {
    const int sign = offset < 0 ? -1 : 1;
    for (int step = 1; step <= offset * sign; ++step) {
        for (const PieceNodeConnect& block : node_.NodeConnects) {
            const Int2 cell = position_ + block.PosInPiece + Int2(step * sign, 0);
            const Piece* standing = boardMgr_.PieceAt(cell);
            if (!boardMgr_.IsInBoard(cell) || (standing && standing != this)) return false;
        }
    }
    return true;
}

// Layers move by the difference only: going from offset 1 to 3 shifts them by 2. This needs the
// old `dragOffset_`, so it is overwritten afterwards.
void Piece::slideTo(int offset) {
    shiftLayers(offset - dragOffset_);
    dragOffset_ = offset;
    display_->Move(MovingPosition());
}

// Unlike a drag, this changes `position_` at once; the push rule takes it back by shoving the
// opposite way.
void Piece::Shove(int columns) {
    if (isDestroyed_) return;
    shiftLayers(columns);
    position_.x += columns;
    display_->Move(position_);
    display_->HideLastPosition();
}

void Piece::shiftLayers(int columns) {
    for (int block = 0; block < BlockCount(); ++block) {
        boardMgr_[CellOf(block) + Int2(columns, 0)].MoveLayer(*display_->CellLayers()[block]);
    }
}

}  // namespace zorvane
