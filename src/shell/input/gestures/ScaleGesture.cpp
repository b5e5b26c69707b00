/*
 * Measures the gap between two fingers each frame and reports its growth since the frame before; a
 * third finger, or either one lifted, ends the gesture.
 */
#include "shell/input/gestures/ScaleGesture.h"

#include <algorithm>
#include <cmath>

namespace zorvane {

void ScaleGesture::Feed(std::span<const Touch> touches, double /*now*/) {
    const bool twoDown = touches.size() == 2 &&
                         std::ranges::none_of(touches, [](const Touch& touch) { return touch.IsOver(); });
    if (!twoDown) {
        if (IsActive()) enter(GestureState::Ended);
        ignoring_ = false;
        return;
    }
    if (ignoring_) return;
    focus_ = (touches[0].Position + touches[1].Position) / 2.0f;
    // Fingers on one spot give no ratio to measure by.
    const float distance = std::max(Length(touches[0].Position - touches[1].Position), 1.0f);
    if (!IsActive()) {
        distance_ = distance;
        multiplier_ = 1;
        return enter(GestureState::Began);
    }
    // At zoom speed 1, gaps of 100, 110 and 121 pixels give 1.1 twice, since each frame is
    // measured against the last.
    multiplier_ = std::pow(distance / distance_, zoomSpeed_);
    distance_ = distance;
    enter(GestureState::Executing);
}

void ScaleGesture::Reset() {
    ignoring_ = IsActive();
    drop();
}

}  // namespace zorvane
