/*
 * Grows a splash from nothing to nine times its size and, through a separate sequence, tints it in
 * and fades it out.
 */
#include "view/dormant/ColorSplashFX.h"

#include "engine/animation/Tween.h"
#include "view/Factory.h"
#include "view/effects/TweenTag.h"

namespace zorvane {

void ColorSplashFX::OnOutOfPool() {
    OneShotFX::OnOutOfPool();
    Object().Local.Scale = {0, 0};
    Render.Tint.a = 0;
    // The growth lasts 0.65 s, the same as the 0.45 s tint plus the 0.2 s fade in SetColor.
    Tweens::Scale(Object(), {9, 9}, 0.65f).SetTag(TweenTag::ColorSplashFX).OnComplete([this] {
        ReturnToPool();
    });
}

void ColorSplashFX::SetColor(Color color) {
    Render.Tint = color.WithAlpha(0);
    Tweens::Sequence(Object())
        .Append(Tweens::Tint(Render, color, 0.45f))
        .Append(Tweens::Fade(Render, 0, 0.2f))
        .SetTag(TweenTag::ColorSplashFX);
}

void ColorSplashFX::ReturnToPool() {
    factory_.ReturnColorSplashFX(*this);
}

}  // namespace zorvane
