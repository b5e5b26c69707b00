#pragma once

#include "platform/Input.h"

namespace zorvane {

/// The one finger that a gesture of one finger follows: a finger that came down while the gesture was
/// watching, and that has not been dropped since. A dropped finger counts for nothing until it is lifted.
class FollowedFinger {
public:
    /// Whether `touch`, a finger that is down, is the followed one. A finger that has just come down is
    /// taken.
    bool Follows(const Touch& touch) {
        if (ignoring_) return false;
        if (!following_) {
            // A finger that was down before the gesture could see it is not one of its own.
            if (touch.Phase != TouchPhase::Began) return false;
            following_ = true;
            start_ = touch.Position;
        }
        return true;
    }

    void Lift() { following_ = ignoring_ = false; }
    void Drop() {
        ignoring_ = ignoring_ || following_;
        following_ = false;
    }

    bool IsFollowing() const { return following_; }
    bool IsIgnoring() const { return ignoring_; }
    /// Where the finger came down, in pixels.
    Float2 Start() const { return start_; }

private:
    Float2 start_{0, 0};
    bool following_ = false;
    bool ignoring_ = false;
};

}  // namespace zorvane
