#include "ops/FrameRateMonitor.h"

#include <utility>

namespace zorvane {

bool FrameRateMonitor::AddFrame(float gameSeconds, float realSeconds) {
    if (gameSeconds <= 0) return false;
    sum_ += 1.0 / realSeconds;
    ++frames_;
    timeLeft_ -= gameSeconds;
    if (timeLeft_ > 0) return false;

    // A thirtieth of a second, as a float, is a hair too long to make thirty frames a second.
    constexpr double roundingError = 1e-4;
    average_ = static_cast<int>(std::exchange(sum_, 0) / std::exchange(frames_, 0) + roundingError);
    timeLeft_ = interval_;
    const bool low = average_ < LowestGoodRate;
    return std::exchange(low_, low) != low;
}

}  // namespace zorvane
