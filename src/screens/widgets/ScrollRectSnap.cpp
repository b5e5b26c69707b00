/*
 * Turns the free movement of a scroll view into pages. The pages are points spread evenly over the
 * normalized range 0 to 1, and `curIndex_` is the page chosen last. A press records where it
 * began, a drag stops a running glide, and the release picks a page. Releases and `Turn` both end
 * in `glideTo`, after which `Update` moves the view frame by frame until it rests on the point.
 */
#include "screens/widgets/ScrollRectSnap.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scene.h"
#include "platform/Display.h"

namespace zorvane {

ScrollRectSnap::ScrollRectSnap(SceneObject& object, ScrollView& scroll, int screens)
    // A single page is a list of one point, where the view always comes to rest.
    : Component(object), scroll_(scroll), stepSize_(1.0f / static_cast<float>(std::max(screens - 1, 1))) {
    // Five screens give a step of 0.25 and the points 0, 0.25, 0.5, 0.75 and 1. There is at least
    // one point, which the indexing by `curIndex_` relies on.
    for (int i = 0; i < std::max(screens, 1); ++i) points_.push_back(static_cast<float>(i) * stepSize_);
    curIndex_ = FindNearest(scroll.NormalizedPosition(), points_);
    scroll.Inertia = false;
    listen(scroll.OnDown, this, &ScrollRectSnap::OnDown);
    listen(scroll.OnDrag, [this](Float2 /*pointer*/) { OnDrag(); });
    listen(scroll.OnDragEnd, this, &ScrollRectSnap::DragEnd);
}

int ScrollRectSnap::FindNearest(float position, std::span<const float> points) {
    const auto distance = [position](float point) { return std::abs(point - position); };
    return static_cast<int>(std::ranges::min_element(points, {}, distance) - points.begin());
}

void ScrollRectSnap::Turn(int pages) {
    const int count = static_cast<int>(points_.size());
    // The remainder of a negative turn is negative, so `count` is added before the last remainder:
    // with 5 pages, -1 from page 0 gives (0 - 1 + 5) % 5 = 4.
    glideTo((curIndex_ + pages % count + count) % count);
}

void ScrollRectSnap::OnDown(Float2 pointer) {
    mouseDownPos_ = pointer;
    isDown_ = true;
}

void ScrollRectSnap::DragEnd(Float2 pointer) {
    // A release without a press before it, or a second release, changes nothing.
    if (!std::exchange(isDown_, false)) return;
    // On a display 1080 pixels wide, a release less than 108 pixels from the press goes back to
    // the current page.
    const int shortestSwipe = GetScene().GetPlatform().display.Size().x / 10;
    const bool isSwipe = Length(pointer - mouseDownPos_) >= static_cast<float>(shortestSwipe);
    glideTo(isSwipe ? pageAfterSwipe() : curIndex_);
}

int ScrollRectSnap::pageAfterSwipe() const {
    const float position = scroll_.NormalizedPosition();
    const int nearest = FindNearest(position, points_);
    const float beyond = position - points_[nearest];
    const bool isHorizontal = scroll_.Direction == ScrollView::Axis::Horizontal;
    // A short pull on a horizontal view still turns the page. With 5 pages, a release at 0.30 from
    // page 1 is nearest to page 1 but 0.05 past it, more than 0.25 / 50 = 0.005, so page 2 is
    // chosen.
    if (!isHorizontal || nearest != curIndex_ || std::abs(beyond) <= stepSize_ / 50) return nearest;
    return std::clamp(curIndex_ + (beyond > 0 ? 1 : -1), 0, static_cast<int>(points_.size()) - 1);
}

void ScrollRectSnap::glideTo(int page) {
    isGliding_ = true;
    // The index is stored before the event goes out, so listeners already read the new page from
    // `Page()`, while the view is still on its way.
    if (std::exchange(curIndex_, page) != page) OnPageChange.Raise(page);
}

void ScrollRectSnap::Update() {
    if (!isGliding_) return;
    const float target = points_[curIndex_];
    // Each frame covers a share of what remains: elasticity 0.1 and a frame of 0.02 s give 0.1 *
    // 50 * 0.02 = a tenth. The clamp keeps a long frame from overshooting.
    const float position =
        Lerp(scroll_.NormalizedPosition(), target, Clamp01(scroll_.Elasticity * 50 * unscaledDeltaTime()));
    // Such steps only approach the target, so the last 0.00001 is closed by setting it exactly.
    isGliding_ = std::abs(position - target) > 1e-5f;
    scroll_.SetNormalizedPosition(isGliding_ ? position : target);
}

}  // namespace zorvane
