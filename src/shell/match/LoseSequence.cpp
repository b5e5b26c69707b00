/*
 * Plays the end of a lost match. Each piece with a whole display gets its own tween sequence,
 * chewing gum is destroyed after a short wait, and the routine itself only waits for the moment to
 * open the popup. The tweens run on their own, so nothing here waits for them to end.
 */
#include "shell/match/LoseSequence.h"

#include "board/BoardManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Scene.h"
#include "screens/stack/UIManager.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/tuning/PrefabReference.h"
#include "view/displays/WholePieceDisplay.h"
#include "view/effects/OutOfMoveFX.h"

namespace zorvane {
namespace {

struct Tremor {
    float strength;
    int vibrato;
};

constexpr Tremor tremors[] = {{0.04f, 10}, {0.05f, 12}, {0.06f, 16}, {0.09f, 25}, {0.14f, 40}, {0.2f, 60}};
constexpr float TremorTime = 0.25f;
// Six tremors of 0.25 seconds last 1.5, so the leap starts as the shaking stops. Change these
// together, or the moves overlap.
constexpr float LeapAt = 1.5f;
// The leap takes 0.3 seconds from 1.5, so the plunge takes over the vertical movement at its top.
// Plunge and sideways drift both end at 2.3.
constexpr float PlungeAt = 1.8f;
constexpr float GumPopsAt = 0.5f;

void throwOff(SceneObject& sprite, Float2 home) {
    Random& chance = sprite.GetScene().Chance;
    const Tween sequence = Tweens::Sequence(sprite);
    for (const Tremor& tremor : tremors)
        sequence.Append(Tweens::Shake(sprite, TremorTime, tremor.strength, tremor.vibrato));

    const float side = chance.Range(0, 2) == 0 ? 1 : -1;
    sequence.Append(
        Tweens::MoveX(sprite, home.x + side * chance.Range(3.0f, 7.0f), 0.8f).SetEase(Ease::OutCubic));
    sequence.Insert(LeapAt,
                    Tweens::MoveY(sprite, home.y + chance.Range(1.0f, 4.0f), 0.3f).SetEase(Ease::OutCubic));
    sequence.Insert(PlungeAt,
                    Tweens::MoveY(sprite, home.y - chance.Range(30.0f, 40.0f), 0.5f).SetEase(Ease::InCubic));
}

}  // namespace

Routine LoseSequence() {
    const Global& global = *Global::Instance;
    for (const PiecePtr& piece : global.BoardMgr->Pieces()) {
        if (const WholePieceDisplay* whole = piece->WholeDisplay()) {
            // The banner comes with the pieces that are shaken off the board, once for each of them.
            global.PrefabRef->OutOfMoveFX->Active();
            throwOff(whole->SprDisplay().Object(), piece->Position());
        } else if (piece->Is(PieceMask::ChewingGum)) {
            // The callback runs after the loop is over, so it holds its own copy of the piece
            // pointer.
            Tweens::Sequence(Game::Instance->Object()).AppendInterval(GumPopsAt).OnComplete([piece] {
                piece->Destroy(false);
            });
        }
    }
    co_await Seconds(PlungeAt);
    global.GameE->OnPreShowingGameOverPopup.Raise();
    global.UIMgr->PushScene(SceneType::POPUP_GAME_OVER);
}

}  // namespace zorvane
