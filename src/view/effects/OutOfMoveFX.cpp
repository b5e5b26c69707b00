/*
 * Fades the banner's parts in and out in one sequence, then hides its object.
 */
#include "view/effects/OutOfMoveFX.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"

namespace zorvane {

void OutOfMoveFX::OnCreate() {
    listen(Global::Instance->GameE->OnLevelEnd, [this] { SetActive(false); });
}

void OutOfMoveFX::Active() {
    constexpr float fadeTime = 0.2f;
    // A sequence left from an earlier call would go on fading the parts and hide the banner too
    // soon.
    Object().KillTweens();
    SetActive(true);
    const Tween sequence = Tweens::Sequence(Object()).OnComplete([this] { SetActive(false); });
    for (Tinted* part : parts_) {
        part->Tint.a = 0;
        sequence.Insert(0, Tweens::Fade(*part, 1, fadeTime));
        // With TimeToOut at 2 the fade out starts at 1.8. Below 0.4 it starts at 0.2, so that it
        // never overlaps the fade in.
        sequence.Insert(std::max(TimeToOut - fadeTime, fadeTime), Tweens::Fade(*part, 0, fadeTime));
    }
}

}  // namespace zorvane
