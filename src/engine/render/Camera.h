#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "platform/Renderer.h"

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
    /// What a picture was handed over as.
    struct Handed {
        std::size_t cut;
        Int2 size;
        TextureId target;

        bool operator==(const Handed&) const = default;
    };

    Affine view() const;
    Renderer& renderer() const;
    /// Where the picture is cut, given how many of its first indices paint as the last picture's did: the
    /// triangles before come from the backdrop. 0 when it is drawn whole.
    std::size_t cut(const DrawList& now, std::size_t unchanged, std::size_t stillEnd);
    /// Has the renderer draw the picture, cut at `end`, or draw the last lists again when `asLast` says it
    /// paints just what the last picture did and it is handed over as that one was.
    void handOver(const DrawList& now, std::size_t end, bool asLast, Int2 size);
    /// Paints the triangles before `end` into the backdrop, unless it holds them already, and gives the
    /// picture that starts with it and goes on with the rest.
    const DrawList& overBackdrop(const DrawList& now, std::size_t end, Int2 size);
    /// The backdrop, then the triangles from `end` on.
    const DrawList& inFront(const DrawList& now, std::size_t end, Int2 size);

    std::vector<Entry> visible_;
    /// This picture and the last, painted whole.
    std::array<std::unique_ptr<Painter>, 2> painters_;
    bool now_ = false;
    /// How much of the last picture that changed was as the one before it, in indices, and where it was cut.
    std::size_t lastUnchanged_ = 0;
    std::size_t lastCut_ = 0;
    /// How the last picture was handed over.
    std::optional<Handed> handed_;
    /// A picture of its back: of the still drawables while they keep still, or of all that has kept still
    /// for two pictures running. Painting it more often would cost more than it saves.
    std::unique_ptr<Texture> backdrop_;
    DrawList back_;
    /// The backdrop, then the rest.
    DrawList front_;
    std::unique_ptr<Painter> copier_;
    /// Straight onto the cleared picture, where blending it would change nothing.
    Material backdropCopy_;
};

}  // namespace zorvane
