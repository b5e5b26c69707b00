#pragma once

#include "platform/Clock.h"

namespace zorvane {

/// A clock that moves only when told to. Its time zone is UTC.
class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime start) : start_(start) {}

    /// Lets time pass.
    void Advance(double seconds) { elapsed_ += seconds; }
    /// Sets the wall clock forward or back; real time is not affected.
    void Shift(double seconds) { start_ += toTimeSpan(seconds); }

    DateTime Now() const override { return start_ + toTimeSpan(elapsed_); }
    UtcTime UtcNow() const override { return UtcTime(Now().time_since_epoch()); }
    double RealTime() const override { return elapsed_; }
    bool IsSimulated() const override { return true; }

private:
    static TimeSpan toTimeSpan(double seconds) {
        return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
    }

    DateTime start_;
    double elapsed_ = 0;
};

}  // namespace zorvane
