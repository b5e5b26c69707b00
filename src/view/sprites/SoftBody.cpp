/*
 * Computes jelly motion frame by frame: a fall that stretches and then bounces, a sideways sway,
 * and a ripple around a struck cell. Each Step updates its own timers, writes a pose into the rig
 * and returns false once it has nothing more to do. The ripple adds to bone scales while the other
 * two assign them on the bottom row, so it has to be stepped after them.
 */
#include "view/sprites/SoftBody.h"

#include <algorithm>
#include <utility>

#include "services/helpers/Helper.h"
#include "view/effects/FXConfig.h"
#include "view/sprites/BoneTransRoot.h"

namespace zorvane {

namespace {

using namespace Korvel::Helper;

/// Less than the one in a frame is standing still; more than the other is being put somewhere else.
constexpr float Still = 0.05f;
constexpr float Jump = 10;

}  // namespace

bool FallMotion::Step(BoneTransRoot& rig, const FXConfig& config, float dy, float dt, float bounceScale) {
    constexpr float leastImpact = 0.1f;
    if (dy > Jump) *this = {};
    if (dy > Jump || (std::abs(dy) < Still && !IsBouncing() && force_ == 0)) return false;

    if (dy <= -Still) {
        // Falling again cuts a bounce short; this frame sets no pose, and force gathers from the
        // next one.
        if (std::exchange(bounceTime_, std::nullopt)) return true;
        force_ = std::min(1.0f, force_ - dy * config.ForceDownStrength);
        // The quartic curve holds the stretch back until the fall is long: a force of 0.5 gives
        // only a sixteenth of it.
        const float stretch = config.MaxScaleDown * EaseInQuart(0, 1, force_);
        rig.ApplyBoneScale(1 - stretch / 2, 1 + stretch);
        return true;
    }

    if (IsBouncing()) {
        *bounceTime_ += dt;
    } else if (force_ > 0) {
        // Landing moves the gathered force into the impact and zeroes it, so one fall starts one
        // bounce.
        impact_ = std::exchange(force_, 0);
        bounceTime_ = 0;
    } else {
        return true;
    }
    if (impact_ < leastImpact || *bounceTime_ >= config.MaxBouncingYTime) {
        StopBounce();
        return false;
    }
    poseBounce(rig, config, bounceScale);
    return true;
}

void FallMotion::poseBounce(BoneTransRoot& rig, const FXConfig& config, float bounceScale) const {
    // Softer landings swing fewer times: with a frequency of 2.5, an impact of 0.2 gives 1.5
    // periods, 0.5 gives 2, and 0.65 or more gives all 2.5.
    const float periods = config.MaxBouncingFrequent - (impact_ < 0.35f ? 1 : impact_ < 0.65f ? 0.5f : 0);
    const float q = EaseOutQuad(0, 1, *bounceTime_ / config.MaxBouncingYTime);
    const float angle = 2 * Pi * periods * q;
    const float stretch = (1 - q) * bounceScale * impact_ * config.MaxBouncingYStrength * std::cos(angle);
    rig.ApplyBoneScale(1 - stretch, 1 + stretch);
    rig.ApplyBoneMove(0, -(1 - q) * impact_ * config.MaxBouncingYMove * std::sin(angle));
}

bool SwayMotion::Step(BoneTransRoot& rig, const FXConfig& config, float dx, float dt) {
    constexpr float holdTime = 0.1f;
    if (dx > Jump) {
        *this = {};
    } else if (std::abs(dx) >= Still) {
        direction_ = dx < 0 ? -1 : 1;
        hold_ = holdTime;
        releaseTime_ = 0;
    } else if (hold_ > 0) {
        // The lean is held at full for a tenth of a second after the last movement, since
        // releaseTime_ stays 0 until the hold runs out.
        hold_ = std::max(hold_ - dt, 0.0f);
    } else if (IsSwaying()) {
        releaseTime_ += dt;
        if (releaseTime_ >= config.MaxBouncingXTime + config.DelayBouncingX) *this = {};
    }
    if (!IsSwaying()) return false;

    // Clamping at 0 keeps the full lean through DelayBouncingX as well; only then does the swing
    // begin.
    const float percent =
        EaseOutQuad(0, 1, std::max(0.0f, releaseTime_ - config.DelayBouncingX) / config.MaxBouncingXTime);
    direction_ < 0 ? rig.ApplyMoveLeft(percent) : rig.ApplyMoveRight(percent);
    return true;
}

bool ForceDownProcess::Step(BoneTransRoot& rig, const FXConfig& config, float dt) {
    time_ += dt;
    const float t = time_ / config.MaxForceDownTime;
    if (t >= 1) return false;

    const float periods = config.MaxForceDownFrequent - (strength_ < 0.7f ? 1.0f : 0.0f);
    const float squash = (1 - t) * std::sin(2 * Pi * periods * t) * config.MaxForceDownScale * strength_;
    constexpr int last = BoneTransRoot::Side - 1;
    // The neighbourhood is cut off at the skeleton's edge: a centre of (0, 0) reaches four bones,
    // (1, 1) all nine.
    for (int x = std::max(center_.x - 1, 0); x <= std::min(center_.x + 1, last); ++x) {
        for (int y = std::max(center_.y - 1, 0); y <= std::min(center_.y + 1, last); ++y) {
            const float share = Int2(x, y) == center_ ? 1 : config.MaxForceDownNeighborScale;
            rig.ApplyRelativeScale(x, y, Float2(-squash, squash) * share);
        }
    }
    return true;
}

}  // namespace zorvane
