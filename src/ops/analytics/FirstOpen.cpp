/*
 * Loads the date of the first opening from two preferences: a text, and a flag that is 1 once that
 * text holds Unix seconds. Without the flag, or with an empty text, the value is worked out anew
 * and both are written, so that later calls take the short branch.
 */
#include "ops/analytics/FirstOpen.h"

#include <cstdio>

#include "engine/base/Parse.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace zorvane {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view FirstOpenKey = "FIRST_OPEN_DATE_HALVORN";
constexpr std::string_view InUnixSecondsKey = "UPDATE_DATETIME_DATA";

constexpr std::int64_t secondsOf(DateTime time) {
    return chrono::floor<chrono::seconds>(time).time_since_epoch().count();
}

/// "2024-03-07 14:30:00", with a T for the space or not, or "3/7/2024 2:30:00 PM". The time may be left out.
std::optional<std::int64_t> parseDateText(const std::string& text) {
    // Three fields read are enough, as they make up the date; an absent time stays at zero. A
    // first scan that stops early may have set the year, but a successful second one overwrites
    // it.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char half = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%*[T ]%2d:%2d:%2d", &year, &month, &day, &hour, &minute,
                    &second) < 3 &&
        std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d %c", &month, &day, &year, &hour, &minute, &second,
                    &half) < 3) {
        return std::nullopt;
    }
    if (!(chrono::year(year) / month / day).ok()) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12, and 2 PM becomes 14.
    if (half == 'A' || half == 'P') hour = hour % 12 + (half == 'P' ? 12 : 0);
    return secondsOf(MakeDateTime(year, month, day, hour, minute, second));
}

}  // namespace

chrono::sys_seconds LoadFirstOpenDate(Preferences& prefs, const Clock& clock) {
    const std::string stored = prefs.GetString(FirstOpenKey);
    std::int64_t seconds = 0;
    if (!stored.empty() && prefs.GetInt(InUnixSecondsKey) == 1) {
        seconds = ParseInteger(stored).value_or(0);
        // A stored number that is unreadable or out of range gives 1970 for this call, and the
        // preference is left as it is.
        if (seconds < secondsOf(TickEpoch) || seconds > secondsOf(MakeDateTime(9999, 1, 1))) seconds = 0;
    } else {
        // An empty or unreadable text falls back to the present. The flag must be written along
        // with the number: without it, the digits would be scanned as a date, fail, and be
        // replaced by the present.
        seconds = parseDateText(stored).value_or(clock.UnixSeconds());
        prefs.SetString(FirstOpenKey, std::to_string(seconds));
        prefs.SetInt(InUnixSecondsKey, 1);
    }
    return chrono::sys_seconds(chrono::seconds(seconds));
}

}  // namespace zorvane
