/*
 * Follows one finger from press to lift: each frame ends the gesture, tries to begin it or reports
 * a move, and a finger that strays too far beforehand is dropped until lifted.
 */
#include "shell/input/gestures/OneTouchGesture.h"

namespace zorvane {

void OneTouchGesture::Feed(std::span<const Touch> touches, double now) {
    const Touch* touch = touches.size() == 1 ? &touches.front() : nullptr;
    if (!touch || touch->IsOver()) {
        if (touch && !finger_.IsIgnoring()) focus_ = touch->Position;
        if (IsActive()) enter(GestureState::Ended);
        finger_.Lift();
        return;
    }
    // Renewed each frame until a finger is followed, so the wait counts from the frame it came
    // down.
    if (!finger_.IsFollowing()) downAt_ = now;
    if (!finger_.Follows(*touch)) return;
    const Float2 last = focus_;
    focus_ = touch->Position;
    if (!IsActive()) return tryToBegin(now);
    if (focus_ != last) enter(GestureState::Executing);
}

void OneTouchGesture::Reset() {
    finger_.Drop();
    drop();
}

void OneTouchGesture::tryToBegin(double now) {
    const float travel = Length(Travel());
    if (travel > settings_.Threshold) return finger_.Drop();
    if (now - downAt_ >= settings_.MinimumDuration && travel >= settings_.MinimumTravel) {
        enter(GestureState::Began);
    }
}

}  // namespace zorvane
