/*
 * Takes dates from the system clock but elapsed seconds from the steady clock, so setting the
 * machine's time does not disturb RealTime.
 */
#include "platform/local/SystemClock.h"

#include <ctime>

namespace zorvane {

namespace chrono = std::chrono;

DateTime SystemClock::Now() const {
    const UtcTime utc = UtcNow();
    const std::time_t seconds = chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at that moment, daylight saving included: 12:00 UTC with 3600
    // seconds gives 13:00.
    return DateTime(utc.time_since_epoch() + chrono::seconds(local.tm_gmtoff));
}

UtcTime SystemClock::UtcNow() const {
    return chrono::floor<TimeSpan>(chrono::system_clock::now());
}

double SystemClock::RealTime() const {
    return chrono::duration<double>(chrono::steady_clock::now() - start_).count();
}

}  // namespace zorvane
