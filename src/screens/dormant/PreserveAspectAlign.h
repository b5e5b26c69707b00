#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widget.h"

namespace zorvane {

/// Trims the height of its rectangle, once, so that a picture in it keeps its proportions.
class PreserveAspectAlign : public Component {
public:
    PreserveAspectAlign(SceneObject& object, const Sprite& target) : Component(object), target_(target) {}

    /// The picture's place, when it takes only a part of the rectangle.
    const RectTransform* InsideTrans = nullptr;
    /// How much of the excess is cut from the top; the rest goes from the bottom.
    float TopToBtmPercent = 1;

private:
    void OnFirstFrame() override {
        auto* rect = Object().Get<RectTransform>();
        if (!rect) return;
        const Float2 share = InsideTrans ? InsideTrans->AnchorMax - InsideTrans->AnchorMin : Float2(1);
        const Float2 proportions = target_.Bounds.Size() / share;
        const Float2 size = UIFrame::Of(Object()).Bounds.Size();
        const float excess = size.y - size.x * proportions.y / proportions.x;
        rect->OffsetMin.y += excess * (1 - TopToBtmPercent);
        rect->OffsetMax.y -= excess * TopToBtmPercent;
    }

    const Sprite& target_;
};

}  // namespace zorvane
