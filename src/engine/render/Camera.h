#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace zorvane {

class Painter;
class Texture;

/// An orthographic view from its object's place, turned as its object is turned.
class Camera : public Component {
public:
    explicit Camera(SceneObject& object);
    ~Camera() override;

    float HalfHeight = 5;
    /// Where the camera's own position appears, in units from the middle of the picture. It does not turn.
    Float2 Shift{0, 0};
    Color Background = Black;
    /// It draws the objects of this layer, and with `SeesAllBut` set those of every other layer instead.
    ObjectLayer Sees = ObjectLayer::Default;
    bool SeesAllBut = false;
    /// The screen, when null.
    Texture* Target = nullptr;

    Int2 PixelSize() const;
    float Aspect() const;
    Float2 WorldToScreen(Float2 world) const { return view() * world; }
    Float2 ScreenToWorld(Float2 screen) const { return view().Inverse() * screen; }

    /// Draws into the target at once. Does nothing where there is no renderer.
    void Render();

private:
    struct Entry {
        std::uint64_t key;
        Drawable* drawable;
    };

    Affine view() const;

    std::unique_ptr<Painter> painter_;
    std::vector<Entry> visible_;
};

}  // namespace zorvane
