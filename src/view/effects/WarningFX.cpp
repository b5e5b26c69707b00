#include "view/effects/WarningFX.h"

#include "engine/animation/Tween.h"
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

}  // namespace zorvane
