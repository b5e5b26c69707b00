/*
 * Follows one touch from start to end. When it starts, begin finds the uppermost blocking widget
 * and remembers the nearest pressable and scroll view from there upwards. While it lasts, hold
 * turns a long enough movement into scrolling, which cancels the press; when it is over, end
 * decides whether the press was a tap. After the touch, each update passes typed edits to the
 * focused field.
 */
#include "engine/ui/TouchRouter.h"

#include <utility>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace zorvane {
namespace {

/// In canvas units: how far a finger may wander and still be tapping.
constexpr float Slack = 16;

Widget* pressableOf(const Widget* widget) {
    // Takes the nearest one up the tree. If that one is not live the answer is null, without
    // looking further up.
    auto* pressable = widget ? dynamic_cast<Widget*>(widget->Object().GetInParents<Pressable>()) : nullptr;
    return pressable && pressable->IsLive() ? pressable : nullptr;
}

}  // namespace

void TouchRouter::Update() {
    if (const std::optional<Touch>& touch = scene_.GetPlatform().input.CurrentTouch()) {
        if (touch->Phase == TouchPhase::Began) {
            begin(touch->Position);
        } else if (touch->IsOver()) {
            end(*touch);
        } else {
            hold(touch->Position);
        }
    }
    // Runs after the touch, so a field that has just gained the focus gets this frame's edits.
    type();
}

std::optional<Touch> TouchRouter::WorldTouch() const {
    // The claim stands until the next touch begins, so the frame that ends a touch is still the
    // interface's.
    return claimed_ ? std::nullopt : scene_.GetPlatform().input.CurrentTouch();
}

Widget* TouchRouter::widgetAt(Float2 screen) const {
    Widget* uppermost = nullptr;
    std::uint64_t itsKey = 0;
    scene_.ForEachLive([&](Component& component) {
        const auto* canvas = dynamic_cast<Canvas*>(component.AsDrawable());
        // On equal keys the canvas visited later wins.
        if (!canvas || canvas->SortKey() < itsKey) return;
        if (Widget* widget = canvas->WidgetAt(screen)) {
            uppermost = widget;
            itsKey = canvas->SortKey();
        }
    });
    return uppermost;
}

Widget* TouchRouter::PressableAt(Float2 screen) const {
    return pressableOf(widgetAt(screen));
}

void TouchRouter::begin(Float2 position) {
    Widget* touched = widgetAt(position);
    Widget* pressable = pressableOf(touched);
    claimed_ = touched != nullptr;
    dragging_ = false;
    pressedAt_ = position;
    // Pressing anything but the focused field ends typing, and so does a touch on no widget.
    if (pressable != Focus.Get()) Focus = {};

    if (pressable) {
        pressed_ = *pressable;
        dynamic_cast<Pressable&>(*pressable).OnPress(position);
    }
    if (auto* scroll = touched ? touched->Object().GetInParents<ScrollView>() : nullptr) {
        scrolled_ = *scroll;
        scroll->Grab(position);
    }
}

void TouchRouter::hold(Float2 position) {
    if (!scrolled_ || !scrolled_->IsLive()) return;
    const UIFrame frame = scrolled_->Frame();
    if (!dragging_ && Length(frame.ToLocal(position) - frame.ToLocal(pressedAt_)) > Slack) {
        dragging_ = true;
        // This empties pressed_, so end will not report the same press again.
        release(position, false);
    }
    if (dragging_) scrolled_->Drag(position);
}

void TouchRouter::end(const Touch& touch) {
    if (const auto scroll = std::exchange(scrolled_, {})) scroll->LetGo(touch.Position);
    if (!pressed_) return;
    // A popup may have opened over the widget while it was held.
    const UIFrame frame = pressed_->Frame();
    const Widget* covering = widgetAt(touch.Position);
    // The widget counts as uncovered if it can be pressed either under the finger or at its
    // centre.
    const bool reachable =
        pressableOf(covering) == pressed_.Get() || PressableAt(frame.ScreenCenter()) == pressed_.Get();
    // A finger that kept still is tapping even if the widget has moved, as those of an opening popup do.
    const bool inside = Length(touch.Position - pressedAt_) <= Slack ||
                        frame.Bounds.Grown(Slack).Contains(frame.ToLocal(touch.Position));
    // A touch that is over in any phase but Ended is no tap.
    release(touch.Position, touch.Phase == TouchPhase::Ended && reachable && inside);
}

void TouchRouter::release(Float2 position, bool tapped) {
    // The handle is emptied before the call, so a press is released once.
    if (const auto widget = std::exchange(pressed_, {}))
        dynamic_cast<Pressable&>(*widget).OnRelease(position, tapped);
}

void TouchRouter::type() {
    Input& input = scene_.GetPlatform().input;
    if (Focus && !Focus->IsLive()) Focus = {};
    input.WantsText = static_cast<bool>(Focus);
    if (!Focus) return;
    for (const TextEdit& edit : input.Edits()) Focus->Apply(edit);
}

}  // namespace zorvane
