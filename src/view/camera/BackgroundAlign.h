#pragma once

#include "engine/render/Camera.h"

namespace zorvane {

/// Keeps the background covering the whole view. It hangs below the camera, so it stays upright when that
/// turns.
class BackgroundAlign : public Component {
public:
    /// `size` is the background's, in world units at scale 1.
    BackgroundAlign(SceneObject& object, Camera& mainCamera, Float2 size)
        : Component(object), mainCamera_(mainCamera), size_(size) {}

private:
    void OnCreate() override;
    void refresh(const Camera& camera);

    Camera& mainCamera_;
    Float2 size_;
};

}  // namespace zorvane
