#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/Widget.h"

namespace zorvane {

/// The whole screen as a surface for widgets, upright however the camera is turned. It draws the objects
/// below it in tree order, and takes its turn among the sprites by its layer and order. A canvas below
/// another stands on its own.
class Canvas final : public Drawable {
public:
    /// Units are scaled so that at least `reference` of them fit the screen each way.
    Canvas(SceneObject& object, Float2 reference) : Drawable(object), reference_(reference) {}

    /// Draws all its texts after all its pictures, which takes far fewer draw calls.
    bool TextOnTop = false;

    float PixelsPerUnit() const;
    UIFrame ScreenFrame() const;

    /// The uppermost widget that stops a touch at these pixels.
    Widget* WidgetAt(Float2 screen) const;
    void Paint(Painter& painter) override;

private:
    Float2 reference_;
};

}  // namespace zorvane
