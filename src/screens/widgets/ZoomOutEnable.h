#pragma once

#include "engine/animation/Tween.h"

namespace zorvane {

/// Pops its object in from a tenth of its size each time it is shown, even while the game's time is stopped.
class ZoomOutEnable : public Component {
public:
    static constexpr Float2 StartScale{0.1f, 0.1f};

    using Component::Component;

    float Delay = 0;
    float Duration = 0.3f;
    Ease Easing = Ease::OutBack;

    static void ZoomOutTransform(SceneObject& object, float seconds) {
        zoom(object, object.Local.Scale, seconds).SetEase(Ease::OutBack);
    }

private:
    static Tween zoom(SceneObject& object, Float2 endScale, float seconds) {
        object.Local.Scale = StartScale;
        return Tweens::Scale(object, endScale, seconds).SetUnscaled();
    }

    void OnCreate() override { endScale_ = Object().Local.Scale; }
    void OnEnable() override { zoom_ = zoom(Object(), endScale_, Duration).SetEase(Easing).SetDelay(Delay); }
    void OnDisable() override { zoom_.Kill(); }

    Float2 endScale_{1, 1};
    Tween zoom_;
};

}  // namespace zorvane
