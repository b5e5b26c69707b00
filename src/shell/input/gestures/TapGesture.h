#pragma once

#include "shell/input/gestures/FollowedFinger.h"
#include "shell/input/gestures/GestureRecognizer.h"

namespace zorvane {

/// A finger that comes down and is lifted again without straying. A tap happens at one moment: it begins and
/// ends in the frame in which the finger is lifted, and is never under way.
class TapGesture final : public GestureRecognizer {
public:
    /// How far the finger may stray, in pixels, and still tap.
    explicit TapGesture(float threshold) : threshold_(threshold) {}

    void Feed(std::span<const Touch> touches, double now) override;
    void Reset() override;

private:
    float threshold_;
    FollowedFinger finger_;
};

}  // namespace zorvane
