#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/Display.h"

namespace zorvane {

/// Lowers the top edge of its rectangle to clear a notch.
class SafeAreaCanvas : public Component {
public:
    /// Pixels of the notch that may be covered all the same.
    static inline float BringUp = 0;

    using Component::Component;

private:
    void OnCreate() override {
        auto* rect = Object().Get<RectTransform>();
        const Display& display = GetScene().GetPlatform().display;
        const float inset = static_cast<float>(display.Size().y) - display.SafeArea().Max.y - BringUp;
        if (rect && inset > 0) rect->OffsetMax.y = -inset / Object().GetInParents<Canvas>()->PixelsPerUnit();
    }
};

}  // namespace zorvane
