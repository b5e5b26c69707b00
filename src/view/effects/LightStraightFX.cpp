/*
 * Lights up a beam while stretching it, both over Duration, and returns it to the pool when the
 * stretch ends.
 */
#include "view/effects/LightStraightFX.h"

#include "engine/animation/Tween.h"
#include "view/Factory.h"
#include "view/effects/FXConfig.h"

namespace zorvane {

void LightStraightFX::PlayAnim(CellLayerColor color, float length) {
    constexpr float fullScale = 5.5f;
    const FXConfig& config = *Global::Instance->GFXConfig;
    const Color lit =
        config.GetCellLayerColor(color == CellLayerColor::WHITE ? color : CellLayerColor::COLOR1);
    // The child's scale multiplies the parent's, which ends at fullScale: for a length of 11 the
    // child gets 2, and 2 times 5.5 is 11.
    SprRender.Object().Local.Scale.x = length / fullScale;
    SprRender.Tint = lit.WithAlpha(0);
    Tweens::Tint(SprRender, lit, Duration).SetEase(Ease::OutCubic);
    Tweens::To(Object(), Object().Local.Scale.x, fullScale, Duration)
        .SetEase(Ease::OutCubic)
        .OnComplete([this] { ReturnToPool(); });
}

void LightStraightFX::ReturnToPool() {
    factory_.ReturnLightStraightFX(*this);
}

void LightStraightFX::OnOutOfPool() {
    // The last run left the scale at 5.5, and the next must grow from 0.6 again.
    Object().Local = {.Scale = {0.6f, 1}};
    OneShotFX::OnOutOfPool();
}

}  // namespace zorvane
