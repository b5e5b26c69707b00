#include "view/effects/WarningFX.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "shell/Global.h"
#include "shell/SinglePlayStatistics.h"
#include "view/effects/TweenTag.h"

namespace zorvane {

WarningFX::WarningFX(SceneObject& object, std::initializer_list<Tinted*> parts) : Component(object) {
    for (Tinted* part : parts) parts_.push_back({part, part->Tint.a});
}

void WarningFX::OnEnable() {
    for (const Part& part : parts_) {
        part.shown->Tint.a = FromAlpha;
        Tweens::Fade(*part.shown, part.alpha, AnimTime)
            .SetEase(Ease::InOutSine)
            .SetLoops(Forever, LoopType::Yoyo)
            .SetTag(TweenTag::WarningFX);
    }
}

void WarningFX::OnDisable() {
    Tweens::KillTagged(GetScene(), TweenTag::WarningFX);
}

void WarningFX::LateUpdate() {
    // From the press of the flip button to the flip itself the counter stands over the sign, which would
    // pulse out from behind its edges. Once the board is turned, the sign is at the other end.
    const Global& global = *Global::Instance;
    const bool upright = global.GCamera->Object().Local.Rotation == 0;
    const bool covered = upright && global.PlayStats->GravityTurn > 0;
    for (Component* part : Sign) {
        if (part->IsEnabled() == covered) part->SetEnabled(!covered);
    }
}

}  // namespace zorvane
