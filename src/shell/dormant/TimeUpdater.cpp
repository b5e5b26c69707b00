/*
 * Stores the time of the first start, then compares the clock with its last reading about once a
 * second and raises an event when the time, the day or the noon-to-noon day has changed; OnCreate
 * must run first to set those readings.
 */
#include "shell/dormant/TimeUpdater.h"

#include <charconv>
#include <utility>

#include "engine/scene/FrameTime.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "shell/Global.h"

namespace zorvane {
namespace {

using std::chrono::milliseconds;

/// Changes at noon.
int noonDayOf(DateTime time) {
    // Moved back twelve hours, 11:59 on the 5th still gives 4, and 12:00 gives 5.
    return DayOfMonth(time - std::chrono::hours(12));
}

}  // namespace

void TimeUpdater::OnCreate() {
    Preferences& prefs = *Global::Instance->Prefs;
    const DateTime now = Global::Instance->Host->clock.Now();
    if (prefs.GetString(INSTALL_TIME_KEY).empty())
        prefs.SetString(INSTALL_TIME_KEY, std::to_string(ToTicks(now)));

    const std::string stored = prefs.GetString(INSTALL_TIME_KEY);
    const char* end = stored.data() + stored.size();
    std::int64_t ticks = 0;
    // Text with anything after the digits stops the parse before the end, and installTime_ stays
    // zero.
    if (std::from_chars(stored.data(), end, ticks).ptr == end) installTime_ = TimeSpan(ticks);

    lastDay_ = DayOfMonth(now);
    lastNoonDay_ = noonDayOf(now);
    lastTime_ = std::chrono::floor<milliseconds>(now);
}

void TimeUpdater::Update() {
    delayUpdateCounter_ += unscaledDeltaTime();
    if (delayUpdateCounter_ < UpdateTimeFrequent - FrameTime::Tolerance) return;
    // Taking off one interval instead of clearing keeps the remainder: 1.25 leaves 0.25.
    delayUpdateCounter_ -= UpdateTimeFrequent;

    const DateTime now = Global::Instance->Host->clock.Now();
    if (const auto time = std::chrono::floor<milliseconds>(now); std::exchange(lastTime_, time) != time) {
        OnTimeTick.Raise();
    }
    if (const int day = DayOfMonth(now); std::exchange(lastDay_, day) != day) OnNewDay.Raise(now);
    if (const int day = noonDayOf(now); std::exchange(lastNoonDay_, day) != day) OnPass12Noon.Raise(now);
}

}  // namespace zorvane
