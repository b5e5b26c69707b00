#include "shell/input/gestures/GestureHub.h"

#include "engine/scene/Scene.h"

namespace zorvane {

void GestureHub::Update() {
    const Scene& scene = GetScene();
    const std::optional<Touch>& touch = scene.GetPlatform().input.CurrentTouch();
    const std::span<const Touch> touches = touch ? std::span(&*touch, 1) : std::span<const Touch>();
    // By index: a recogniser's listener may add another.
    for (std::size_t i = 0; i < recognizers_.size(); ++i) {
        recognizers_[i]->Feed(touches, scene.Time.UnscaledElapsed);
    }
}

}  // namespace zorvane
