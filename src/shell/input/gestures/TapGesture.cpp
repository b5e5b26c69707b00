/*
 * Follows one finger and reports a tap when it is lifted within the threshold of where it came
 * down; straying past that gives the finger up at once.
 */
#include "shell/input/gestures/TapGesture.h"

namespace zorvane {

void TapGesture::Feed(std::span<const Touch> touches, double /*now*/) {
    // A second finger makes something else of the touch.
    if (touches.size() > 1) return finger_.Drop();
    const Touch* touch = touches.empty() ? nullptr : &touches.front();
    if (!touch || touch->IsOver()) {
        // With no touch in the frame, the last known position in focus_ decides.
        if (finger_.IsFollowing()) {
            if (touch) focus_ = touch->Position;
            if (Length(focus_ - finger_.Start()) <= threshold_) {
                enter(GestureState::Began);
                enter(GestureState::Ended);
            }
        }
        finger_.Lift();
        return;
    }
    if (!finger_.Follows(*touch)) return;
    focus_ = touch->Position;
    if (Length(focus_ - finger_.Start()) > threshold_) finger_.Drop();
}

void TapGesture::Reset() {
    finger_.Drop();
    drop();
}

}  // namespace zorvane
