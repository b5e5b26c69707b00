#pragma once

#include "engine/base/DateTime.h"

namespace zorvane {

class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime Now() const = 0;
    virtual UtcTime UtcNow() const = 0;
    /// Seconds since the program started. Never stopped, scaled or set back.
    virtual double RealTime() const = 0;
    /// Time passes by frames alone, so nothing may depend on how fast the machine is.
    virtual bool IsSimulated() const = 0;

    /// Whole seconds since 1970 began, in UTC.
    std::int64_t UnixSeconds() const {
        return std::chrono::floor<std::chrono::seconds>(UtcNow()).time_since_epoch().count();
    }
};

}  // namespace zorvane
