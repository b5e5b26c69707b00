#pragma once

#include <limits>

#include "shell/input/gestures/FollowedFinger.h"
#include "shell/input/gestures/GestureRecognizer.h"

namespace zorvane {

/// A gesture of one finger: a press, a long press or a pan, by its settings. It begins once the finger has
/// been down long enough, or has gone far enough, and ends when the finger is lifted.
class OneTouchGesture final : public GestureRecognizer {
public:
    struct Settings {
        float MinimumDuration = 0;
        /// How far the finger may stray, in pixels, before the gesture begins; beyond it the gesture fails.
        float Threshold = std::numeric_limits<float>::infinity();
        /// How far the finger must go, in pixels, for the gesture to begin.
        float MinimumTravel = 0;
    };

    explicit OneTouchGesture(const Settings& settings) : settings_(settings) {}

    void Feed(std::span<const Touch> touches, double now) override;
    void Reset() override;

    /// From where the finger came down to where it is.
    Float2 Travel() const { return focus_ - finger_.Start(); }

private:
    void tryToBegin(double now);

    Settings settings_;
    FollowedFinger finger_;
    double downAt_ = 0;
};

}  // namespace zorvane
