/*
 * Turns game events into analytics events, and keeps the session figures in the preferences so
 * that they survive a restart. Each `Wire` method adds one independent group of handlers, which
 * live as long as `wiring_`. For sessions, `WireSessions` loads the totals, the update handler
 * adds real time to them, and `onSessionPause` saves them and decides on return whether the old
 * session goes on.
 */
#include "services/dormant/TrackingExtras.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/EnumNames.h"
#include "ops/analytics/AnalyticsManager.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "services/core/ServiceEvents.h"
#include "services/helpers/Helper.h"
#include "services/tracking/TrackingManager.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"
#include "shell/match/MatchSetup.h"
#include "shell/save/GameReward.h"

namespace zorvane {
namespace {

// These names are the keys of values already saved on players' devices; under a changed name the
// saved value would no longer be found.
constexpr std::string_view sessionCountKey = "SessionCount";
constexpr std::string_view sessionPauseTimeKey = "SessionPauseTime";
constexpr std::string_view sessionDurationKey = "SessionDuration";
constexpr std::string_view totalSessionDurationKey = "TotalSessionDuration";
constexpr std::string_view dayJoinKey = "KEY_DAY_JOIN_GAME";

Preferences& prefs() {
    return *Global::Instance->Prefs;
}

const Clock& clock() {
    return Global::Instance->Host->clock;
}

}  // namespace

void TrackingExtras::WireDailyBonus() {
    wiring_.Add(manager_.GameE().OnClaimedDailyBonus, [this](int cycle, int day, const GameReward&) {
        // Both numbers are reported from one: cycle 0 and day 2 become "1_3".
        const TrackingParameter id{"Daily_Bonus_ID", fmt::format("{}_{}", cycle + 1, day + 1)};
        manager_.ServiceE().TrackEvent.Raise("Daily_Bonus_Claimed_Reward", std::span(&id, 1));
    });
}

void TrackingExtras::WireCoins() {
    wiring_.Add(manager_.GameE().RequestIncreaseDiamond, [this](int amount, ResourceSource source) {
        if (amount == 0) return;
        // The sign picks the event and the parameter's name, and the amount is sent without it:
        // -50 is reported as `Coin_Used` with 50.
        const bool used = amount < 0;
        const TrackingParameter parameters[] = {
            {"Coin_Amount", std::abs(amount)},
            {used ? "Coin_Use_Source_ID" : "Coin_Earn_Source_ID", std::string(NameOf(source))}};
        manager_.ServiceE().TrackEvent.Raise(used ? "Coin_Used" : "Coin_Earned", parameters);
    });
}

void TrackingExtras::WireDifficulty() {
    wiring_.Add(manager_.GameE().OnIncreaseDifficult, [](GameDifficult difficult) {
        // Unlike the other handlers, this one calls the analytics manager directly, and does
        // nothing while there is none.
        if (AnalyticsManager* analytics = TrackingManager::Analytics()) {
            analytics->TrackEventWithParameters("INCREASE_DIFFICULT",
                                                {{"difficult", std::string(NameOf(difficult))}});
        }
    });
}

void TrackingExtras::ReportUserAge() {
    const DateTime now = clock().Now();
    int joined = prefs().GetInt(dayJoinKey, Korvel::Helper::MinDateTimeInInt);
    // The minimum value stands for no saved day. The first call stores today, and later calls
    // leave it alone, so the age is counted from that first report.
    if (joined == Korvel::Helper::MinDateTimeInInt) {
        joined = Korvel::Helper::ConvertDateTimeToIntFormat(now);
        prefs().SetInt(dayJoinKey, joined);
    }
    // Only full days count: 14 days and 23 hours are 14, still new, and 15 days are loyal.
    const auto days =
        std::chrono::floor<std::chrono::days>(now - Korvel::Helper::ConvertIntFormatToDateTime(joined))
            .count();
    const std::string_view name = days <= NewUserDays ? "User_New" : "User_Loyal";
    manager_.ServiceE().TrackEventNoParam.Raise(name);
    manager_.ServiceE().SetUserProperty.Raise("UserNewOld", name);
}

void TrackingExtras::WireSessions() {
    // The session is counted and saved here, at wiring, not when `onStart` is raised, so a second
    // call would count another one.
    sessionCount_ = prefs().GetInt(sessionCountKey) + 1;
    totalSessionDuration_ = prefs().GetFloat(totalSessionDurationKey);
    prefs().SetInt(sessionCountKey, sessionCount_);
    playDuration_ = 0;
    lastRealTime_ = clock().RealTime();
    wiring_.Add(manager_.onStart, [this] { manager_.ServiceE().OnStartSession.Raise(sessionCount_); });
    wiring_.Add(manager_.onUpdate, [this] {
        const double realTime = clock().RealTime();
        // The exchange yields the time of the previous update and stores this one, so each stretch
        // of time is added once.
        const auto step = static_cast<float>(realTime - std::exchange(lastRealTime_, realTime));
        playDuration_ += step;
        totalSessionDuration_ += step;
    });
    wiring_.Add(manager_.onApplicationPause, this, &TrackingExtras::onSessionPause);
}

void TrackingExtras::onSessionPause(bool paused) {
    // Whole seconds since 2000 fit the integer preference: a 32-bit value lasts until 2068.
    // Calendar time is used so that the moment of pausing can be compared with the moment of
    // return.
    const auto sinceInitialDay = [] {
        return static_cast<int>(
            std::chrono::floor<std::chrono::seconds>(clock().Now() - INITIAL_DAY).count());
    };
    if (paused) {
        prefs().SetInt(sessionPauseTimeKey, sinceInitialDay());
        prefs().SetInt(sessionDurationKey, static_cast<int>(std::lround(playDuration_)));
        prefs().SetFloat(totalSessionDurationKey, totalSessionDuration_);
        return;
    }
    totalSessionDuration_ = prefs().GetFloat(totalSessionDurationKey);
    // Without this, the first update after the return would add the whole time away to both
    // durations.
    lastRealTime_ = clock().RealTime();
    // A return after 300 seconds or less continues the session with its saved length; from 301 on,
    // a new one begins.
    if (sinceInitialDay() - prefs().GetInt(sessionPauseTimeKey) <= SecondToResume) {
        playDuration_ = static_cast<float>(prefs().GetInt(sessionDurationKey));
        return;
    }
    const std::string timeOfDay = TimeOfDayText(static_cast<int>(TimeOfDay(clock().Now()).hours().count()));
    // Read before the saved length is cleared, and captured by value with the hour, so that a
    // delayed send still reports the session that ended and the hour of the return.
    const int previous = prefs().GetInt(sessionDurationKey);
    playDuration_ = 0;
    prefs().SetInt(sessionDurationKey, 0);
    trackOrQueue([this, previous, timeOfDay] {
        // A session that rounds to zero seconds is not reported as ended.
        if (previous > 0) {
            const TrackingParameter duration{"Duration", previous};
            manager_.ServiceE().TrackEvent.Raise("Session_End", std::span(&duration, 1));
        }
        const TrackingParameter time{"Time_Of_Day", timeOfDay};
        manager_.ServiceE().TrackEvent.Raise("Session_Start", std::span(&time, 1));
    });
}

void TrackingExtras::trackOrQueue(std::function<void()> send) {
    if (TrackingManager::IsServiceAvailable(manager_.ServiceE())) return send();
    // There is room for one waiting send, and a later one replaces it. The stored function may run
    // long after this call, so it must own what it captures.
    manager_.WaitForServiceAvailableTask = std::move(send);
}

std::string TrackingExtras::GetTodayInString(DateTime now) {
    return fmt::format("{:04}{:02}{:02}", YearOf(now), MonthOf(now), DayOfMonth(now));
}

std::string TrackingExtras::TimeOfDayText(int hour) {
    return hour <= 12 ? fmt::format("{}am", hour) : fmt::format("{}pm", hour - 12);
}

int TrackingExtras::FinishLevelCount() {
    return prefs().GetInt("KEY_TRACKING_FINISH_LEVEL_COUNT");
}

}  // namespace zorvane
