#include "shell/input/gestures/OneTouchGesture.h"

namespace zorvane {

void OneTouchGesture::Feed(std::span<const Touch> touches, double now) {
    const Touch* touch = touches.size() == 1 ? &touches.front() : nullptr;
    if (!touch || touch->IsOver()) {
        if (touch && !ignoring_) focus_ = touch->Position;
        if (IsActive()) enter(GestureState::Ended);
        tracking_ = ignoring_ = false;
        return;
    }
    if (ignoring_) return;
    if (!tracking_) {
        // A finger that was down before this gesture could see it is not one of its own.
        if (touch->Phase != TouchPhase::Began) return;
        tracking_ = true;
        start_ = touch->Position;
        downAt_ = now;
    }
    const Float2 last = focus_;
    focus_ = touch->Position;
    if (!IsActive()) return tryToBegin(now);
    if (focus_ != last) enter(GestureState::Executing);
}

void OneTouchGesture::Reset() {
    ignoring_ = tracking_;
    tracking_ = false;
    drop();
}

void OneTouchGesture::tryToBegin(double now) {
    const float travel = Length(Travel());
    if (travel > settings_.Threshold) {
        ignoring_ = true;
        tracking_ = false;
        return;
    }
    if (now - downAt_ >= settings_.MinimumDuration && travel >= settings_.MinimumTravel) {
        enter(GestureState::Began);
    }
}

}  // namespace zorvane
