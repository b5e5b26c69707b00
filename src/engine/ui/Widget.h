#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace zorvane {

class Painter;

/// Where an object of a canvas ends up on the screen, and what it inherits from the objects above it.
struct UIFrame {
    Affine ToScreen;
    Rect Bounds;  ///< In its own units, around its middle.
    Color Tint = White;
    std::optional<Rect> Clip;  ///< In pixels.

    static UIFrame Of(const SceneObject& object);
    UIFrame Enter(const SceneObject& child) const;

    Float2 ToLocal(Float2 screen) const { return ToScreen.Inverse() * screen; }
    Float2 ScreenCenter() const { return ToScreen * Bounds.Center(); }
    Rect ScreenBounds() const;
    bool Contains(Float2 screen) const;
};

/// Something on a canvas that is seen, touched, or changes how the objects below it are.
class Widget : public Tinted {
public:
    using Tinted::Tinted;

    /// A touch inside it goes no further: neither to what lies behind it, nor to the game.
    bool BlocksTouches = false;

    UIFrame Frame() const { return UIFrame::Of(Object()); }

    Widget* AsWidget() final { return this; }
    /// Painted in a pass of its own by a canvas that keeps its text on top.
    virtual bool IsText() const { return false; }

    virtual void Affect(UIFrame& /*frame*/) const {}
    virtual void Paint(Painter& /*painter*/, const UIFrame& /*frame*/) {}
};

/// Hears the taps that land on its object or below it. Positions are pixels.
class Pressable {
public:
    virtual ~Pressable() = default;

    virtual void OnPress(Float2 /*position*/) {}
    /// `tapped` is false when the finger slid away or began to scroll.
    virtual void OnRelease(Float2 position, bool tapped) = 0;
};

/// Tints, and above all fades, everything on and below its object.
class CanvasGroup : public Widget {
public:
    using Widget::Widget;

    void Affect(UIFrame& frame) const override { frame.Tint = frame.Tint * Tint; }
};

/// Cuts off whatever below its object reaches beyond its rectangle.
class RectClip : public Widget {
public:
    using Widget::Widget;

    void Affect(UIFrame& frame) const override;
};

}  // namespace zorvane
