/*
 * Listens to match events and raises sound requests in answer; it plays nothing itself. Most
 * events map to one request at once, but a drop gets two delayed sounds, timed back from the
 * moment the pieces land.
 */
#include "view/sound/SoundPlayHelper.h"

#include "engine/scene/SceneObject.h"
#include "services/helpers/Helper.h"
#include "shell/GameEvents.h"
#include "view/effects/FXConfig.h"
#include "view/sound/SoundID.h"

namespace zorvane {
namespace {

// Each sound of a drop starts this long before the pieces land.
constexpr float WhooshLead = 0.3f;
constexpr float ThudLead = 0.07f;
/// After the thud, the time in which another drop stays silent.
constexpr float DropRest = 0.15f;

}  // namespace

void SoundPlayHelper::OnCreate() {
    listen(gameE_.OnLevelStart, [this] { gameE_.RequestPlaySFX.Raise(SoundID::BGM_1); });
    listen(gameE_.OnLose, [this] {
        gameE_.RequestStopSFX.Raise(SoundID::BGM_1);
        gameE_.RequestPlaySFX.Raise(SoundID::UI_ENDING);
    });
    listen(gameE_.OnPieceReturned, [this](Piece&) { gameE_.RequestPlaySFX.Raise(SoundID::PIECE_WRONG); });
    listen(gameE_.OnDestroyPiece,
           [this](const PieceDestroyData&) { gameE_.RequestPlaySFX.Raise(SoundID::ROW_CLEAR); });
    listen(gameE_.OnPieceDropped, [this](Piece&, int order) {
        if (order == 3) pieceDropSound();
    });
    listen(gameE_.RequestDropPieces, this, &SoundPlayHelper::pieceDropSound);
}

void SoundPlayHelper::pieceDropSound() {
    // The handle stays running through the thud and the rest after it, so two drop events close
    // together give one pair of sounds.
    if (drop_.IsRunning()) return;
    // The whoosh runs in its own routine, outside drop_. With a DelayDropPiece of 0.5 it sounds at
    // 0.2, the thud at 0.43, and a new drop is accepted from 0.58.
    Object().StartRoutine(Korvel::Helper::DelayFunc(fxConfig_.DelayDropPiece - WhooshLead, [this] {
        gameE_.RequestPlaySFX.Raise(SoundID::DROP_WHOOSH);
    }));
    drop_ = Object().StartRoutine(playThud());
}

Routine SoundPlayHelper::playThud() {
    co_await Seconds(fxConfig_.DelayDropPiece - ThudLead);
    gameE_.RequestPlaySFX.Raise(SoundID::PIECE_DROP);
    co_await Seconds(DropRest);
}

}  // namespace zorvane
