#include "engine/ui/Button.h"

namespace zorvane {

void Button::Affect(UIFrame& frame) const {
    if (depth_ == 0) return;
    const float shade = 1 - 0.12f * depth_;
    frame.ToScreen = frame.ToScreen * Transform{.Scale = Float2(1 - 0.07f * depth_)}.Matrix();
    frame.Tint = frame.Tint * Color{shade, shade, shade, 1};
}

void Button::OnPress(Float2 /*position*/) {
    held_ = Interactable;
    // At once, so that even the quickest tap is seen.
    if (held_) depth_ = 1;
}

void Button::OnRelease(Float2 /*position*/, bool tapped) {
    const bool clicked = held_ && tapped && Interactable;
    held_ = false;
    if (clicked) OnClick.Raise();
}

void Button::OnDisable() {
    held_ = false;
    depth_ = 0;
}

void Button::Update() {
    constexpr float riseTime = 0.12f;
    if (!held_) depth_ = Clamp01(depth_ - unscaledDeltaTime() / riseTime);
}

}  // namespace zorvane
