#pragma once

#include <optional>

namespace zorvane {

/// Decides when each frame starts and how much game time it stands for. It needs to know neither the
/// display's refresh rate nor whether presenting waits for it. Times are in seconds.
class FramePacer {
public:
    /// No frame counts for more, so the game does not leap ahead after a stall.
    static constexpr double LongestFrame = 0.1;

    /// When the next frame should start.
    double Due() const { return due_; }

    /// Starts a frame, and answers with the time to advance the game by.
    float BeginFrame(double now, int framesPerSecond);

private:
    std::optional<double> lastStart_;
    double due_ = 0;
    double step_ = 0;
};

}  // namespace zorvane
