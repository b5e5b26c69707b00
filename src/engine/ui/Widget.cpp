/*
 * Works out an object's place on screen by climbing to its nearest canvas and then entering each
 * level on the way down. Each step adds the layout, the local transform and what enabled widgets
 * pass on, such as tint and clipping. Hit tests run the result backwards, from pixels to local
 * units.
 */
#include "engine/ui/Widget.h"

#include <glm/common.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace zorvane {

UIFrame UIFrame::Of(const SceneObject& object) {
    if (const auto* canvas = object.Get<Canvas>()) return canvas->ScreenFrame().Enter(object);
    return object.Parent() ? Of(*object.Parent()).Enter(object) : UIFrame{};
}

UIFrame UIFrame::Enter(const SceneObject& child) const {
    const auto* layout = child.Get<RectTransform>();
    const Rect area = layout ? layout->Within(Bounds) : Bounds;

    UIFrame frame = *this;
    frame.ToScreen = ToScreen * Affine::Translation(area.Center()) * child.Local.Matrix();
    frame.Bounds = {-area.Size() / 2.0f, area.Size() / 2.0f};
    for (const auto& component : child.Components()) {
        const Widget* widget = component->AsWidget();
        if (widget && widget->IsEnabled()) widget->Affect(frame);
    }
    return frame;
}

Rect UIFrame::ScreenBounds() const {
    const Float2 a = ToScreen * Bounds.Min;
    const Float2 b = ToScreen * Bounds.Max;
    return {glm::min(a, b), glm::max(a, b)};
}

bool UIFrame::Contains(Float2 screen) const {
    // A frame scaled to nothing has no inverse, so it is ruled out before ToLocal.
    return ToScreen.Determinant() != 0 && Bounds.Contains(ToLocal(screen)) &&
           (!Clip || Clip->Contains(screen));
}

void RectClip::Affect(UIFrame& frame) const {
    const Rect own = frame.ScreenBounds();
    const Rect outer = frame.Clip.value_or(own);
    const Float2 corner = glm::max(own.Min, outer.Min);
    // Clips that do not meet leave an empty rectangle: 0 to 10 within 20 to 30 gives 20 to 20.
    frame.Clip = Rect{corner, glm::max(corner, glm::min(own.Max, outer.Max))};
}

}  // namespace zorvane
