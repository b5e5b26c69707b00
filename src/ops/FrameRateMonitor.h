#pragma once

namespace zorvane {

/// Averages the frame rate over one interval after another.
class FrameRateMonitor {
public:
    static constexpr int LowestGoodRate = 30;

    explicit FrameRateMonitor(float interval) : interval_(interval), timeLeft_(interval) {}

    /// 0 until the first interval is over.
    int Average() const { return average_; }
    bool IsLow() const { return low_; }

    /// A frame in which the game's time stood still does not count. True when `IsLow` has changed.
    bool AddFrame(float gameSeconds, float realSeconds);

private:
    float interval_;
    float timeLeft_;
    double sum_ = 0;
    int frames_ = 0;
    int average_ = 0;
    bool low_ = false;
};

}  // namespace zorvane
