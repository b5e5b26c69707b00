#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace zorvane {

class Painter;
class Renderer;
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
    Renderer& renderer() const;
    /// Paints the still drawables at the back on their own. True when they look as they did the last time.
    bool paintStill(std::span<const Entry> still, Int2 size, float time);
    /// Starts the picture with the still drawables, painted into the backdrop only when they have changed.
    void drawBackdrop(Int2 size);

    std::unique_ptr<Painter> painter_;
    std::vector<Entry> visible_;
    /// The still drawables, painted on their own this time and the last.
    std::array<std::unique_ptr<Painter>, 2> stillPainters_;
    bool stillNow_ = false;
    /// A picture of them, drawn from only while they keep still: painting it more often would cost more
    /// than it saves.
    std::unique_ptr<Texture> backdrop_;
    /// Straight onto the cleared picture, where blending it would change nothing.
    Material backdropCopy_;
};

}  // namespace zorvane
