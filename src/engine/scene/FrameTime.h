#pragma once

#include <cstdint>

namespace zorvane {

/// The time as the current frame sees it, in seconds.
struct FrameTime {
    /// A wait that is this close to its end is over: sixty sixtieths must make a second.
    static constexpr float Tolerance = 1e-4f;

    /// 0 stops the game's time, from the next frame on.
    float Scale = 1;
    float Delta = 0;
    float UnscaledDelta = 0;
    double Elapsed = 0;
    double UnscaledElapsed = 0;
    std::int64_t Frame = 0;

    void Advance(float seconds) {
        UnscaledDelta = seconds;
        Delta = seconds * Scale;
        UnscaledElapsed += UnscaledDelta;
        Elapsed += Delta;
        ++Frame;
    }
};

}  // namespace zorvane
