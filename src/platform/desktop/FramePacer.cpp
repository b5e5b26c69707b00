#include "platform/desktop/FramePacer.h"

#include <algorithm>

namespace zorvane {
namespace {

constexpr int DefaultRate = 60;
/// The share of a frame's unevenness that the game feels at once; the rest is spread over later frames.
constexpr double Responsiveness = 0.2;

}  // namespace

float FramePacer::BeginFrame(double now, int framesPerSecond) {
    const double period = 1.0 / (framesPerSecond > 0 ? framesPerSecond : DefaultRate);
    if (lastStart_) {
        // A running average loses no time, so the game keeps step with the clock at any frame rate.
        step_ += (std::min(now - *lastStart_, LongestFrame) - step_) * Responsiveness;
        // A late start is made up for, but frames that were missed altogether are not.
        due_ = std::max(due_ + period, now);
    } else {
        step_ = period;
        due_ = now + period;
    }
    lastStart_ = now;
    return static_cast<float>(step_);
}

}  // namespace zorvane
