/*
 * Breaks larger pieces directly beneath it when a round of drops is complete, and asks for its
 * columns to be broken when it is itself removed. The rows fallen since the previous round decide
 * whether the break comes at once or after a stomp animation. Two flags keep the first landing
 * from sounding twice: the first Drop books the thump itself, and the next crush then stays
 * silent.
 */
#include "board/kinds/ShatterWhitePiece.h"

#include <algorithm>
#include <utility>

#include "board/BoardManager.h"
#include "services/helpers/Helper.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Factory.h"
#include "view/displays/WholePieceDisplay.h"
#include "view/effects/FXConfig.h"
#include "view/effects/IdleShatterFX.h"
#include "view/effects/ShatterWhiteBreakFX.h"
#include "view/sound/SoundID.h"

namespace zorvane {

using Korvel::Helper::DelayFunc;

void ShatterWhitePiece::onCreated() {
    display_->AddChildFx(factory_.GetIdleShatterWhiteFX());
    WholeDisplay()->SprDisplay().ScaleYFactor = 1.2f;
    subscriptions_.Add(gameE_.OnCompleteDropPieces, [this](int) { onCompleteDropPieces(); });
}

CellLayerColor ShatterWhitePiece::GetShatterColor(int block) const {
    return block % 2 == 1 ? CellLayerColor::COLOR2 : CellLayerColor::COLOR1;
}

bool ShatterWhitePiece::Drop() {
    if (std::exchange(firstDrop_, false)) {
        ignoreNextSound_ = true;
        stompAfter(fxConfig_.DelayDropPiece * 0.65f);
    }
    return Piece::Drop();
}

bool ShatterWhitePiece::PreRemovePoint(Int2 /*point*/) {
    for (int block = 0; block < BlockCount(); ++block)
        playStats_.RequestShatterColumn |= LineBit(CellOf(block).x);
    // Answering true ends the base's removal there, so no single blocks are left behind, even when
    // one cell alone was hit.
    Destroy(true);
    return true;
}

void ShatterWhitePiece::Destroy(bool inGameDestroy) {
    // The base also ignores a second call, but without this test the sound would play again.
    if (IsDestroyed()) return;
    Piece::Destroy(inGameDestroy);
    if (inGameDestroy) gameE_.RequestPlaySFX.Raise(SoundID::HEAVY_DESTROY);
}

void ShatterWhitePiece::onCompleteDropPieces() {
    // After a long fall its speed does the breaking; after a short one it has to stomp.
    constexpr int shortFall = 3;
    if (const std::vector<PiecePtr> victims = breakableBelow(); !victims.empty()) {
        // From row 6 to row 4 is a fall of 2, so it stomps first; from 9 to 4 is 5, so it breaks
        // at once. In the first round there is no last row, and it breaks at once too.
        crush(victims, lastRow_ && *lastRow_ - position_.y <= shortFall);
    }
    firstDrop_ = false;
    lastRow_ = position_.y;
}

std::vector<PiecePtr> ShatterWhitePiece::breakableBelow() const {
    std::vector<PiecePtr> found;
    for (const int column : {0, 1}) {
        Piece* below = boardMgr_.PieceAt(position_ + Int2(column, -1));
        // A piece that lies under both columns is taken once.
        const bool isNew = found.empty() || found.front().get() != below;
        if (below && below->BlockCount() > 1 && isNew) found.push_back(below->shared_from_this());
    }
    return found;
}

void ShatterWhitePiece::crush(const std::vector<PiecePtr>& victims, bool stompFirst) {
    const float windUp = stompFirst ? fxConfig_.ShatterWhiteAnimTime : 0;
    if (stompFirst) WholeDisplay()->SprDisplay().ShowCustomAnim(CustomAnim::ShatterWhite, 0);
    playStats_.RequestDropPieces = true;
    playStats_.ExtraShatterWhiteTime =
        std::max(playStats_.ExtraShatterWhiteTime, fxConfig_.DelayShatterPiece + windUp);

    for (const PiecePtr& victim : victims) {
        prefabRef_.ShatterWhiteBreakFX->PlayOn(*victim, position_ + Int2(1, 0));
        if (stompFirst) {
            // The captured pointer keeps the victim alive through the wind-up.
            Game::Instance->StartRoutine(DelayFunc(windUp, [victim] { victim->Shatter(); }));
        } else {
            victim->Shatter();
        }
    }
    if (!std::exchange(ignoreNextSound_, false)) stompAfter(0.1f);
}

void ShatterWhitePiece::stompAfter(float delay) {
    // Captures the events and not the piece, which may be gone by then.
    Game::Instance->StartRoutine(
        DelayFunc(delay, [&gameE = gameE_] { gameE.RequestPlaySFX.Raise(SoundID::HEAVY_STOMP); }));
}

}  // namespace zorvane
