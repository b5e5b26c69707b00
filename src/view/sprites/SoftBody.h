#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace zorvane {

class BoneTransRoot;
struct FXConfig;

// The motions of jelly. Each is stepped once a frame, poses a rig, and answers whether it is still at work.

/// Stretches while it falls, and bounces when it lands.
class FallMotion {
public:
    bool IsBouncing() const { return bounceTime_.has_value(); }
    void StopBounce() { bounceTime_.reset(); }

    /// `dy` is how far the sprite has moved since the last frame.
    bool Step(BoneTransRoot& rig, const FXConfig& config, float dy, float dt, float bounceScale);

private:
    void poseBounce(BoneTransRoot& rig, const FXConfig& config, float bounceScale) const;

    float force_ = 0;  ///< From 0 to 1, gathered over the fall.
    float impact_ = 0;
    std::optional<float> bounceTime_;
};

/// Leans back while it slides, and swings upright afterwards.
class SwayMotion {
public:
    bool IsSwaying() const { return direction_ != 0; }

    bool Step(BoneTransRoot& rig, const FXConfig& config, float dx, float dt);

private:
    int direction_ = 0;
    float hold_ = 0;
    float releaseTime_ = 0;
};

/// The ripple around a cell on which something has landed. It adds to whatever pose the rig has.
class ForceDownProcess {
public:
    ForceDownProcess(Int2 center, float strength) : center_(center), strength_(strength) {}

    bool Step(BoneTransRoot& rig, const FXConfig& config, float dt);

private:
    Int2 center_;
    float strength_;
    float time_ = 0;
};

}  // namespace zorvane
