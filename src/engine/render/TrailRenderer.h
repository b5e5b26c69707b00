#pragma once

#include <array>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace zorvane {

/// A ribbon along the places where its object has lately been. The sprite's bottom edge is at the object.
class TrailRenderer : public Drawable {
public:
    TrailRenderer(SceneObject& object, const Sprite& sprite) : Drawable(object), sprite_(sprite) {}

    float Width = 1;
    float Lifetime = 0.2f;
    Color StartColor = White;
    Color EndColor = White;

    void Clear() { count_ = 0; }
    void Paint(Painter& painter) override;

private:
    struct Point {
        Float2 position;
        double time;
    };

    void OnDisable() override { Clear(); }
    void LateUpdate() override;

    const Sprite& sprite_;
    std::array<Point, 24> points_{};  ///< Newest first.
    int count_ = 0;
};

}  // namespace zorvane
