#pragma once

#include <chrono>
#include <cstdint>

namespace zorvane {

/// A length of time, in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// What the clock on the wall shows.
using DateTime = std::chrono::local_time<TimeSpan>;
using UtcTime = std::chrono::sys_time<TimeSpan>;
using Date = std::chrono::year_month_day;

constexpr DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    namespace chrono = std::chrono;
    return chrono::local_days(chrono::year(year) / month / day) + chrono::hours(hour) +
           chrono::minutes(minute) + chrono::seconds(second);
}

/// Whether the numbers name a day of the years 1 to 9999. Ask before making a date of stored ones.
constexpr bool IsDate(int year, int month, int day) {
    const bool fits = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    return fits && (std::chrono::year(year) / month / day).ok();
}

constexpr DateTime Midnight(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

constexpr Date DateOf(DateTime time) {
    return Date(std::chrono::floor<std::chrono::days>(time));
}

constexpr int YearOf(DateTime time) {
    return static_cast<int>(DateOf(time).year());
}

constexpr int MonthOf(DateTime time) {
    return static_cast<int>(static_cast<unsigned>(DateOf(time).month()));
}

constexpr int DayOfMonth(DateTime time) {
    return static_cast<int>(static_cast<unsigned>(DateOf(time).day()));
}

constexpr std::chrono::hh_mm_ss<TimeSpan> TimeOfDay(DateTime time) {
    return std::chrono::hh_mm_ss(time - Midnight(time));
}

/// Stored times count their ticks from the first of January of the year 1.
inline constexpr DateTime TickEpoch = MakeDateTime(1, 1, 1);

constexpr std::int64_t ToTicks(DateTime time) {
    return (time - TickEpoch).count();
}

/// Whether the ticks fall in the years 1 to 9999.
constexpr bool IsCalendarTicks(std::int64_t ticks) {
    return ticks >= 0 && ticks < ToTicks(MakeDateTime(10000, 1, 1));
}

constexpr DateTime FromTicks(std::int64_t ticks) {
    return TickEpoch + TimeSpan(ticks);
}

}  // namespace zorvane
