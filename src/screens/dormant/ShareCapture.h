#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace zorvane {

class Camera;
class Image;
class Texture;

/// What a picture for sharing is taken with.
class ShareCamera : public Component {
public:
    using Component::Component;

    Image* PicImg = nullptr;
    Camera* ShareCam = nullptr;
    Texture* TargetRender = nullptr;
};

/// Photographs the board and offers the picture to other programs.
class ShareCapture : public Component {
public:
    using Component::Component;

    /// `height` is the board's. The camera has a target of its own, and outlives the routine.
    Routine CaptureImageAndShare(Camera& shareCamera, float height);
};

}  // namespace zorvane
