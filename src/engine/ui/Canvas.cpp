#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "platform/Display.h"

namespace zorvane {
namespace {

/// Visits the live widgets from the back to the front.
template <class Visit>
void walk(const SceneObject& object, const UIFrame& parent, Visit& visit) {
    const UIFrame frame = parent.Enter(object);
    for (const auto& component : object.Components()) {
        Widget* widget = component->AsWidget();
        if (widget && widget->IsLive()) visit(*widget, frame);
    }
    for (const SceneObject* child = object.FirstChild(); child; child = child->NextSibling()) {
        if (child->IsActive() && !child->Get<Canvas>()) walk(*child, frame, visit);
    }
}

}  // namespace

float Canvas::PixelsPerUnit() const {
    const Float2 room = Float2(GetScene().GetPlatform().display.Size()) / reference_;
    return std::min(room.x, room.y);
}

UIFrame Canvas::ScreenFrame() const {
    const Float2 half = Float2(GetScene().GetPlatform().display.Size()) / 2.0f;
    const float scale = PixelsPerUnit();
    return {
        Transform{.Position = half, .Scale = Float2(scale)}.Matrix(), {-half / scale, half / scale}, Tint};
}

Widget* Canvas::WidgetAt(Float2 screen) const {
    Widget* uppermost = nullptr;
    auto test = [&](Widget& widget, const UIFrame& frame) {
        if (widget.BlocksTouches && frame.Contains(screen)) uppermost = &widget;
    };
    walk(Object(), ScreenFrame(), test);
    return uppermost;
}

void Canvas::Paint(Painter& painter) {
    bool textPass = false;
    auto paint = [&](Widget& widget, const UIFrame& frame) {
        if (TextOnTop && textPass != widget.IsText()) return;
        painter.Clip = frame.Clip;
        widget.Paint(painter, frame);
    };
    walk(Object(), ScreenFrame(), paint);
    textPass = true;
    if (TextOnTop) walk(Object(), ScreenFrame(), paint);
    painter.Clip.reset();
}

}  // namespace zorvane
