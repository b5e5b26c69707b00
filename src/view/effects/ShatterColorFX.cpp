/*
 * Throws a hammer from the cleared cell at each piece of the given colour that has more than one
 * block. ShowFXAt picks the targets and times the sparks and the sound by
 * DelayHammerShatterActive, the flight time; throwHammer builds each flight from pooled objects.
 * The result tells the caller whether there was a target.
 */
#include "view/effects/ShatterColorFX.h"

#include "board/BoardManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Scene.h"
#include "services/helpers/Helper.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Factory.h"
#include "view/Layers.h"
#include "view/effects/FXConfig.h"
#include "view/effects/HammerShatterFX.h"
#include "view/sound/SoundID.h"
#include "view/sprites/SpriteOnionFX.h"
#include "view/sprites/SpriteRender.h"

namespace zorvane {

bool ShatterColorFX::ShowFXAt(Int2 pos, CellLayerColor color) {
    const Global& global = *Global::Instance;
    const float flightTime = fxConfig_.DelayHammerShatterActive;
    HammerShatterFX& sparks = color == CellLayerColor::COLOR1 ? *global.PrefabRef->HammerShatterFXBlue
                                                              : *global.PrefabRef->HammerShatterFXYellow;
    bool hasTarget = false;
    int order = 100;
    for (const PiecePtr& piece : global.BoardMgr->Pieces()) {
        if (piece->BlockCount() > 1 && piece->CellColor() == color) {
            // A piece 3 wide and 2 high at (4, 1) is struck at (5.5, 2).
            const Float2 middle = Float2(piece->Position()) + Float2(piece->Width(), piece->Height()) / 2.0f;
            throwHammer(Float2(pos) + 0.5f, middle, order);
            // The sparks are timed from the throw, and are due when three quarters of the flight
            // are over.
            sparks.Show(middle, flightTime * 0.75f);
            hasTarget = true;
        }
        // Skipped pieces count too, so a target that is third in the list gets 120. No two hammers
        // share an order.
        order += 10;
    }
    if (!hasTarget) return false;

    // One smash is heard however many hammers fly. Game runs the delay, because this class is not
    // a component and has no object to run it on.
    Game::Instance->StartRoutine(Korvel::Helper::DelayFunc(
        flightTime / 2, [&gameE = *global.GameE] { gameE.RequestPlaySFX.Raise(SoundID::HAMMER_SMASH); }));
    return true;
}

void ShatterColorFX::throwHammer(Float2 from, Float2 to, int order) {
    const float flightTime = fxConfig_.DelayHammerShatterActive;
    SpriteRender& hammer = factory_.GetSpriteRender();
    SceneObject& object = hammer.Object();
    hammer.SprRender.Sort(SortingLayers::FX, order);
    hammer.SprRender.Image = fxConfig_.HammerSpr;
    object.SetPosition(from);
    factory_.GetSpriteOnionFX().SetTarget(hammer.SprRender, flightTime);

    // From 630 to 810, so that the hammers do not all turn alike.
    const auto spin = static_cast<float>(720 + object.GetScene().Chance.Range(-90, 90));
    Tweens::Sequence(object)
        .Append(Tweens::Move(object, to, flightTime).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(object, Float2(2.5f), flightTime / 2).SetEase(Ease::OutCubic))
        .Insert(flightTime, Tweens::Fade(hammer.SprRender, 0, flightTime / 2).SetEase(Ease::OutCubic))
        .Insert(0, Tweens::RotateBy(object, spin, flightTime).SetEase(Ease::Linear))
        .OnComplete([&hammer] { hammer.ReturnToPool(); });
}

}  // namespace zorvane
