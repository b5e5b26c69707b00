#pragma once

#include "platform/Clock.h"

namespace zorvane {

/// The machine's own time, in its own time zone.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    UtcTime UtcNow() const override;
    double RealTime() const override;
    bool IsSimulated() const override { return false; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace zorvane
