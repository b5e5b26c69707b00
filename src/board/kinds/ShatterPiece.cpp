/*
 * Turns the removal of this piece into a request: the hook ORs its colour into the shared
 * statistics and lets the base go on to destroy the piece, and Destroy then stretches the waiting
 * time so that the effect can play.
 */
#include "board/kinds/ShatterPiece.h"

#include <algorithm>

#include "shell/SinglePlayStatistics.h"
#include "view/Factory.h"
#include "view/displays/WholePieceDisplay.h"
#include "view/effects/BasePieceFX.h"
#include "view/effects/FXConfig.h"
#include "view/effects/FXHelper.h"
#include "view/effects/IdleShatterFX.h"

namespace zorvane {

void ShatterPiece::onCreated() {
    BasePieceFX* appearing = WholeDisplay()->SprDisplay().PlayAnim(*this);
    if (!appearing) return;
    appearing->OnAnimComplete.emplace_back(
        [this] { display_->AddChildFx(factory_.GetIdleShatterColorFX()); });
}

void ShatterPiece::Destroy(bool inGameDestroy) {
    if (IsDestroyed()) return;
    Piece::Destroy(inGameDestroy);
    // Runs after the base has dropped the display, so it may use just the position and colour,
    // which outlive it.
    if (inGameDestroy && Global::Instance->FXHelper->ShowShatterColorFX(position_, CellColor()))
        playStats_.ExtraDestroyTime =
            std::max(playStats_.ExtraDestroyTime, fxConfig_.DelayHammerShatterActive);
}

void ShatterPiece::onDoneDropPieceTier1() {
    // A booked hammer gets its record from the spawn, among the hanging pieces.
    if (Extras == 0) Piece::onDoneDropPieceTier1();
}

bool ShatterPiece::PreRemovePoint(Int2 /*point*/) {
    playStats_.RequestShatter |= CellColor();
    return false;
}

}  // namespace zorvane
