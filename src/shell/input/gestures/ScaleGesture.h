#pragma once

#include "shell/input/gestures/GestureRecognizer.h"

namespace zorvane {

/// Two fingers that draw apart or together. The focus is their middle.
class ScaleGesture final : public GestureRecognizer {
public:
    explicit ScaleGesture(float zoomSpeed = 1) : zoomSpeed_(zoomSpeed) {}

    void Feed(std::span<const Touch> touches, double now) override;
    void Reset() override;

    /// How much the distance between the fingers grew in the last change.
    float ScaleMultiplier() const { return multiplier_; }

private:
    float zoomSpeed_;
    float distance_ = 0;
    float multiplier_ = 1;
    bool ignoring_ = false;
};

}  // namespace zorvane
