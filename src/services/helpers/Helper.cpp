/*
 * Provides easing curves, a delayed call, conversions of times and dates, and two screen queries.
 * The conversions keep no state, and dates as numbers and as text share the yyyymmdd layout. The
 * countdown needs the global host, and the touch query a running game.
 */
#include "services/helpers/Helper.h"

#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/Widget.h"
#include "platform/Clock.h"
#include "shell/Game.h"

namespace zorvane::Korvel::Helper {

namespace chrono = std::chrono;

float EaseInDoubleBack(float start, float end, float value) {
    return Lerp(start, end, BackIn(value, 2.55237f));
}

float Spring(float start, float end, float value) {
    const float t = Clamp01(value);
    // The swing is 0 at t = 0 and t = 1, so the curve meets both ends exactly. Between them it can
    // pass the end: at t = 0.5 the factor below is about 1.05.
    const float swing = std::sin(Pi * t * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return Lerp(start, end, (t + swing) * (1 + 1.2f * (1 - t)));
}

// `func` is taken by value, so the coroutine keeps its own copy through the wait. It must not be
// empty.
Routine DelayFunc(float delay, std::function<void()> func) {
    co_await Seconds(delay);
    func();
}

std::string FloatPercentFormat(float percent) {
    // Rounds down, also below zero: -0.256 gives "-26%".
    return fmt::format("{}%", static_cast<int>(std::floor(percent * 100)));
}

std::string TimeFormat(TimeSpan time) {
    // The sign is set aside first, so that days round towards zero: minus 25 hours gives
    // "-1.01:00:00".
    const auto days = chrono::floor<chrono::days>(chrono::abs(time));
    const chrono::hh_mm_ss rest(chrono::abs(time) - days);
    std::string text = time < TimeSpan::zero() ? "-" : "";
    if (days.count() > 0) text += fmt::format("{}.", days.count());
    text += fmt::format("{:02}:{:02}:{:02}", rest.hours().count(), rest.minutes().count(),
                        rest.seconds().count());
    if (rest.subseconds().count() > 0) text += fmt::format(".{:07}", rest.subseconds().count());
    return text;
}

TimeSpan TimeCountDown(std::int64_t lastTime, double countdownTime) {
    const DateTime now = Global::Instance->Host->clock.Now();
    // Elapsed time loses its fraction: 2.9 seconds into a countdown of 10, 8 are left. A start in
    // the future leaves more than the full countdown.
    const auto left = chrono::duration<double>(countdownTime) -
                      chrono::duration_cast<chrono::seconds>(now - FromTicks(lastTime));
    return std::max(chrono::round<TimeSpan>(left), TimeSpan::zero());
}

int ConvertDateTimeToIntFormat(DateTime date) {
    return YearOf(date) * 10000 + MonthOf(date) * 100 + DayOfMonth(date);
}

DateTime ConvertIntFormatToDateTime(int time) {
    const int year = time / 10000, month = time / 100 % 100, day = time % 100;
    // 20230230 splits into 2023, 2, 30, which is no date. The fallback number is a valid date, so
    // the call repeats only once.
    return IsDate(year, month, day) ? MakeDateTime(year, month, day)
                                    : ConvertIntFormatToDateTime(MinDateTimeInInt);
}

std::string DayToString(int year, int month, int day) {
    return fmt::format("{:04}{:02}{:02}", year, month, day);
}

std::string DayToString(DateTime date) {
    return fmt::format("{:08}", ConvertDateTimeToIntFormat(date));
}

std::optional<Touch> GetTouch() {
    return Game::Instance->GetScene().Touches().WorldTouch();
}

Float2 CenterOfRectTransform(const RectTransform& rect) {
    return UIFrame::Of(rect.Object()).ScreenCenter();
}

}  // namespace zorvane::Korvel::Helper
