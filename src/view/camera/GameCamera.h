#pragma once

#include "engine/render/Camera.h"

namespace zorvane {

/// Keeps the board camera wide and high enough for any screen, and centred on the board.
class GameCamera : public Component {
public:
    GameCamera(SceneObject& object, Camera& camera) : Component(object), camera_(camera) {}

    /// The least that must be seen, in cells.
    float Width = 10;
    float Height = 20;

private:
    void OnCreate() override;
    void Update() override;
    void fit();
    void onLevelStart();

    Camera& camera_;
    Int2 fittedTo_{0, 0};
};

}  // namespace zorvane
