#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zorvane {

/// Each time it is shown, makes its rectangle as tall as a text's lines and a margin.
class FitToText : public Component {
public:
    FitToText(SceneObject& object, Text& text, float margin)
        : Component(object), text_(text), margin_(margin) {}

private:
    void OnEnable() override {
        const Rect box = text_.Frame().Bounds;
        const float lines = text_.CaretAt(box, 0).Max.y - text_.CaretAt(box, std::string::npos).Min.y;
        RectTransform& rect = *Object().Get<RectTransform>();
        const float middle = rect.AnchoredPosition().y;
        rect.OffsetMin.y = middle - (lines + margin_) / 2;
        rect.OffsetMax.y = middle + (lines + margin_) / 2;
    }

    Text& text_;
    float margin_;
};

}  // namespace zorvane
