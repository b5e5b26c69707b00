#pragma once

#include "engine/scene/SceneObject.h"

namespace zorvane {

namespace Anchor {
inline constexpr Float2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Float2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Float2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// A rectangle whose corners are tied to fractions of its parent's rectangle and then offset, in canvas
/// units.
struct RectLayout {
    Float2 AnchorMin{0, 0};
    Float2 AnchorMax{1, 1};
    Float2 OffsetMin{0, 0};
    Float2 OffsetMax{0, 0};

    static RectLayout Fill(Float2 margin = {0, 0}) { return {{0, 0}, {1, 1}, margin, -margin}; }
    /// Of a fixed size, with its middle at `position` from one point of the parent.
    static RectLayout At(Float2 anchor, Float2 position, Float2 size) {
        return {anchor, anchor, position - size / 2.0f, position + size / 2.0f};
    }
    static RectLayout Centered(Float2 position, Float2 size) { return At(Anchor::Center, position, size); }

    Rect Within(Rect parent) const {
        return {parent.At(AnchorMin) + OffsetMin, parent.At(AnchorMax) + OffsetMax};
    }

    /// The middle, measured from the anchor.
    Float2 AnchoredPosition() const { return (OffsetMin + OffsetMax) / 2.0f; }
    void SetAnchoredPosition(Float2 position) {
        const Float2 move = position - AnchoredPosition();
        OffsetMin += move;
        OffsetMax += move;
    }
};

/// Places an object of a canvas; one without it fills its parent. The object's own `Local` transform is
/// applied on top, about the rectangle's middle, so tweens and clips move interface elements like anything
/// else.
class RectTransform final : public Component, public RectLayout {
public:
    RectTransform(SceneObject& object, const RectLayout& layout) : Component(object), RectLayout(layout) {}
};

/// A new child of `parent`, placed by `layout`.
inline SceneObject& AddRect(SceneObject& parent, std::string name, const RectLayout& layout = {}) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.Add<RectTransform>(layout);
    return child;
}

}  // namespace zorvane
