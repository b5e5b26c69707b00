#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace zorvane {

class TrackingManager;

/// The handlers of the game's analytics that the running game leaves unwired: sessions, coins, the daily
/// bonus, the player's age and difficulty steps. Their sends go through the service events, so they reach
/// only a provider bound there.
class TrackingExtras {
public:
    static constexpr DateTime INITIAL_DAY = MakeDateTime(2000, 1, 1);
    static constexpr int SecondToResume = 300;
    static constexpr int NewUserDays = 14;

    explicit TrackingExtras(TrackingManager& manager) : manager_(manager) {}

    void WireDailyBonus();
    void WireCoins();
    void WireDifficulty();
    void WireSessions();
    /// "User_New" for the first fortnight since the first day of play, then "User_Loyal".
    void ReportUserAge();

    /// "20260106".
    static std::string GetTodayInString(DateTime now);
    /// "9am", "12am", "1pm".
    static std::string TimeOfDayText(int hour);
    static int FinishLevelCount();

private:
    void onSessionPause(bool paused);
    void trackOrQueue(std::function<void()> send);

    TrackingManager& manager_;
    Subscriptions wiring_;
    int sessionCount_ = 0;
    float totalSessionDuration_ = 0;
    float playDuration_ = 0;
    double lastRealTime_ = 0;
};

}  // namespace zorvane
