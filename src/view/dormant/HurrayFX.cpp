/*
 * Runs a combo banner as a routine: fade in, hold, fade out, then back to the factory.
 */
#include "view/dormant/HurrayFX.h"

#include "engine/animation/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "view/Factory.h"

namespace zorvane {
namespace {

constexpr float FadeTime = 0.25f;

}  // namespace

void HurrayFX::SetHurraySpr(const Sprite& sprite, int number) {
    HurraySpr.Image = &sprite;
    ComboText.SetText("Combo x" + std::to_string(number));
}

void HurrayFX::ReturnToPool() {
    factory_.ReturnHurrayFX(*this);
}

Routine HurrayFX::show() {
    HurraySpr.Tint.a = ComboText.Tint.a = 0;
    fadeTo(1);
    // The wait counts from the start of the fade in: with 1.5 s active, the fade out begins at
    // 1.25 s and the banner goes back at 1.5 s.
    co_await Seconds(ActiveTime - FadeTime);
    fadeTo(0);
    co_await Seconds(FadeTime);
    ReturnToPool();
}

void HurrayFX::fadeTo(float alpha) {
    Tweens::Fade(HurraySpr, alpha, FadeTime).SetEase(Ease::OutCubic);
    Tweens::Fade(ComboText, alpha, FadeTime).SetEase(Ease::OutCubic);
}

}  // namespace zorvane
