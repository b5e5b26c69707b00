#pragma once

#include "engine/render/Camera.h"
#include "shell/Global.h"

namespace zorvane {

/// Turns its object with the camera, so that it keeps its place on the board and still reads upright.
class KeepUpright : public Component {
public:
    using Component::Component;

private:
    void LateUpdate() override {
        Object().Local.Rotation = Global::Instance->GCamera->Object().Local.Rotation;
    }
};

}  // namespace zorvane
