/*
 * Moves a content object by an offset that normally runs from 0 to the length that does not fit
 * the view. Grab, Drag and LetGo come in that order: the first notes where the finger holds the
 * content, the second moves it and tracks its speed, the last hands it to Update. Update springs
 * it back from beyond an end or lets it coast.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace zorvane {

ScrollView::ScrollView(SceneObject& object, Axis axis, float contentLength)
    : RectClip(object), Direction(axis), content_(*AddRect(object, "Content").Get<RectTransform>()) {
    BlocksTouches = true;
    SetContentLength(contentLength);
}

// The offset is kept; if the new length is too short for it, Update springs back.
void ScrollView::SetContentLength(float length) {
    contentLength_ = length;
    RectLayout& layout = content_;
    layout = Direction == Axis::Horizontal
                 ? RectLayout{Anchor::BottomLeft, Anchor::TopLeft, {0, 0}, {length, 0}}
                 : RectLayout{Anchor::TopLeft, Anchor::TopRight, {0, -length}, {0, 0}};
}

float ScrollView::ViewLength() const {
    const Float2 size = Frame().Bounds.Size();
    return Direction == Axis::Horizontal ? size.x : size.y;
}

float ScrollView::range() const {
    return std::max(contentLength_ - ViewLength(), 0.0f);
}

float ScrollView::NormalizedPosition() const {
    return range() > 0 ? offset_ / range() : 0;
}

float ScrollView::along(Float2 screen) const {
    const Float2 local = Frame().ToLocal(screen);
    // The signs make a finger moving left or up increase the offset.
    return Direction == Axis::Horizontal ? -local.x : local.y;
}

void ScrollView::setOffset(float offset) {
    offset_ = offset;
    Content().Local.Position = Direction == Axis::Horizontal ? Float2(-offset, 0) : Float2(0, offset);
}

void ScrollView::Grab(Float2 position) {
    held_ = true;
    velocity_ = 0;
    grabbedAt_ = along(position) - offset_;
    OnDown.Raise(position);
}

void ScrollView::Drag(Float2 position) {
    constexpr float giveBeyondEnds = 0.35f;
    const float wanted = along(position) - grabbedAt_;
    // Beyond an end the content follows at 35 percent: with a range of 200, wanting 300 reaches
    // 235.
    const float reached = Lerp(std::clamp(wanted, 0.0f, range()), wanted, giveBeyondEnds);
    if (unscaledDeltaTime() > 0) velocity_ = Lerp(velocity_, (reached - offset_) / unscaledDeltaTime(), 0.5f);
    setOffset(reached);
    OnDrag.Raise(position);
}

void ScrollView::LetGo(Float2 position) {
    held_ = false;
    OnDragEnd.Raise(position);
}

void ScrollView::OnDisable() {
    held_ = false;
    velocity_ = 0;
}

void ScrollView::Update() {
    if (held_) return;
    const float dt = unscaledDeltaTime();
    const float nearest = std::clamp(offset_, 0.0f, range());
    if (nearest != offset_) {
        velocity_ = 0;
        // Covers a share of the remaining way each frame, and snaps within half a unit because the
        // steps keep shrinking.
        setOffset(std::abs(nearest - offset_) < 0.5f ? nearest
                                                     : Lerp(offset_, nearest, Clamp01(dt / Elasticity)));
    } else if (Inertia && std::abs(velocity_) > 1) {
        constexpr float friction = 3;
        // Decay by elapsed time does not depend on the frame rate: about 5 percent of the speed is
        // left after a second.
        velocity_ *= std::exp(-friction * dt);
        setOffset(offset_ + velocity_ * dt);
    }
}

}  // namespace zorvane
