#pragma once

#include <span>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace zorvane {

/// Makes a scroll view come to rest on one of its pages. Fewer than one page counts as one.
class ScrollRectSnap : public Component {
public:
    ScrollRectSnap(SceneObject& object, ScrollView& scroll, int screens);

    Event<int /*page*/> OnPageChange;

    /// The first of the nearest.
    static int FindNearest(float position, std::span<const float> points);

    int Page() const { return curIndex_; }
    /// Glides so many pages on, going round at the ends.
    void Turn(int pages);

    void OnDown(Float2 pointer);
    void OnDrag() { isGliding_ = false; }
    void DragEnd(Float2 pointer);

private:
    void Update() override;
    int pageAfterSwipe() const;
    void glideTo(int page);

    ScrollView& scroll_;
    std::vector<float> points_;
    float stepSize_;
    int curIndex_ = 0;
    Float2 mouseDownPos_{0, 0};
    bool isDown_ = false;
    bool isGliding_ = false;
};

}  // namespace zorvane
