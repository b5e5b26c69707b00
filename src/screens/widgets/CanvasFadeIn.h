#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Widget.h"

namespace zorvane {

/// Fades a group in each time its object is shown, even while the game's time is stopped.
class CanvasFadeIn : public Component {
public:
    CanvasFadeIn(SceneObject& object, CanvasGroup& group) : Component(object), group_(group) {}

    float Delay = 0;
    float Duration = 0.3f;

    /// Then hides the object.
    void FadeOut() {
        if (Object().IsActiveInTree()) fadeTo(0, 0.25f).OnComplete([this] { SetActive(false); });
    }

private:
    void OnEnable() override {
        group_.Tint.a = 0;
        fadeTo(1, Duration);
    }

    Tween fadeTo(float alpha, float seconds) {
        fade_.Kill();
        return fade_ = Tweens::Fade(group_, alpha, seconds).SetDelay(Delay).SetUnscaled();
    }

    CanvasGroup& group_;
    Tween fade_;
};

}  // namespace zorvane
