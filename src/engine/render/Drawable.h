#pragma once

#include <cstdint>

#include "engine/scene/SceneObject.h"

namespace zorvane {

class Painter;

/// A band of the drawing order; higher ones cover lower ones. The game gives the values their meaning.
enum class SortingLayer : std::uint8_t { Default };

/// Something a camera draws: by layer, then by order, then oldest first.
class Drawable : public Tinted {
public:
    explicit Drawable(SceneObject& object);

    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;
    /// Looks the same from frame to frame, for the most part. A camera keeps the picture of the still
    /// drawables at the very back and draws them again only when they change.
    bool Still = false;

    void Sort(SortingLayer layer, int order) {
        Layer = layer;
        Order = order;
    }

    std::uint64_t SortKey() const {
        constexpr int orderBias = 1 << 23;
        return static_cast<std::uint64_t>(Layer) << 56 | static_cast<std::uint64_t>(Order + orderBias) << 32 |
               serial_;
    }

    virtual void Paint(Painter& painter) = 0;
    Drawable* AsDrawable() final { return this; }

private:
    std::uint32_t serial_;
};

}  // namespace zorvane
