/*
 * Runs a one-block piece that survives clears by spending charges and jumping to a lower row. A
 * hit calls Activate(), which raises activeNextFx_; step 3 of OnPreFXDoneDropPieceStep then jumps,
 * and step 2 of OnDoneDropPiece drops a request still open if the piece is above the floor.
 */
#include "board/dormant/TeleportPiece.h"

#include "board/BoardManager.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/Config.h"
#include "view/displays/BasePieceDisplay.h"

namespace zorvane {

void TeleportPiece::onCreated() {
    activeTimeRemain_ = Global::Instance->GConfig->TeleportTime;
    countdown_.Attach(factory_, *display_);
    countdown_.Show(activeTimeRemain_);
    subscriptions_.Add(gameE_.OnPreFXDoneDropPieceStep, [this](int order) {
        if (order == 3 && activeNextFx_) jump();
    });
    subscriptions_.Add(gameE_.OnDoneDropPiece, [this](int order) {
        if (order == 2) onDoneDropPiece();
    });
}

void TeleportPiece::Activate() {
    ChangeColor(CellLayerColor::RED, false);
    activeNextFx_ = true;
}

void TeleportPiece::RemoveRow(int /*row*/) {
    RemovePoint(CellOf(0));
}

// With 3 charges, the first hit leaves 2 and the second 1, each followed by a jump request; the
// third leaves 0 and destroys the piece. In row 0 the first hit destroys it, whatever is left.
void TeleportPiece::RemovePoint(Int2 /*point*/) {
    if (IsDestroyed()) return;
    if (row() != 0 && activeTimeRemain_ > 0) {
        countdown_.Show(--activeTimeRemain_);
        if (activeTimeRemain_ > 0) return Activate();
    }
    Destroy(true);
}

// The request is cleared before the search, so a piece that finds no gap stays put and does not
// try again until the next hit.
void TeleportPiece::jump() {
    activeNextFx_ = false;
    ChangeColor(CellLayerColor::WHITE, false);
    const std::optional<Int2> target = findTarget();
    if (!target) return;
    // The block's offset is taken off, so that the block, and not the anchor, lands in the target.
    position_ = *target - node_.NodeConnects[0].PosInPiece;
    boardMgr_[*target].MoveLayerAnim(*display_->CellLayers()[0]);
    ++playStats_.RequestPreFXDoneDropPieceStepCount;
    playStats_.RequestPlayDropAnim = true;
}

// Searches the rows below from the top down and takes the leftmost supported gap of the row with
// the fewest empty cells. If the rows have 4, 2 and 2, the second wins, as a tie keeps the higher
// row. From row 0 there is nothing to search and the result is empty.
std::optional<Int2> TeleportPiece::findTarget() const {
    const auto isEmpty = [this](Int2 cell) { return !boardMgr_[cell].HasLayerType(LayerType::Normal); };
    std::optional<Int2> kept;
    int keptEmpty = 0;
    for (int y = row() - 1; y >= 0; --y) {
        int empty = 0;
        std::optional<Int2> leftmostSupported;
        for (int x = 0; x < boardMgr_.Width(); ++x) {
            if (!isEmpty({x, y})) continue;
            ++empty;
            // The floor counts as support, and testing it first keeps row -1 from being read.
            const bool isSupported = y == 0 || !isEmpty({x, y - 1});
            if (isSupported && !leftmostSupported) leftmostSupported = Int2(x, y);
        }
        if (!leftmostSupported) continue;
        // A single gap that something stands under is as snug as it gets.
        if (empty == 1) return leftmostSupported;
        if (!kept || empty < keptEmpty) {
            kept = leftmostSupported;
            keptEmpty = empty;
        }
    }
    return kept;
}

void TeleportPiece::onDoneDropPiece() {
    if (row() == 0) return countdown_.Release(factory_, display_.get());
    ChangeColor(CellLayerColor::WHITE, false);
    activeNextFx_ = false;
}

}  // namespace zorvane
