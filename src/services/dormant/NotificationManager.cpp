/*
 * Plans a fixed set of reminders for the coming week. `Init` subscribes to the two events that
 * make the plan stale, makes sure that the channel exists, and then plans for the first time. Each
 * refresh cancels what is scheduled and sends the whole set again, counted from today, so nothing
 * has to be tracked between refreshes.
 */
#include "services/dormant/NotificationManager.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"

namespace zorvane {
namespace {

using namespace std::chrono_literals;

constexpr char channelId[] = "tamborra_notification_channel";
constexpr int nearDays = 3;
constexpr auto morning = 8h + 30min, midday = 12h + 30min, evening = 18h + 30min;

DateTime fireTime(int dayOff, std::chrono::minutes timeOfDay) {
    // Counted from today's midnight, not from the present moment: with `dayOff` 1 and `morning`, a
    // call at 22:00 on the 5th gives 08:30 on the 6th. An offset of 1 or more therefore lies ahead
    // at whatever hour it is called.
    return Midnight(Global::Instance->Host->clock.Now()) + std::chrono::days(dayOff) + timeOfDay;
}

}  // namespace

void NotificationManager::Init() {
    GameEvents& gameE = *Global::Instance->GameE;
    // The two events carry different arguments, and the plan needs none of them.
    const auto refresh = [](const auto&...) { RefreshNotification(); };
    subscriptions_.Add(gameE.OnDayPass, refresh);
    subscriptions_.Add(gameE.OnClaimedDailyBonus, refresh);

    // This must come before the first refresh, which sends to the channel by its id.
    if (Notifications& system = Global::Instance->Host->notifications; !system.HasChannel(channelId)) {
        system.RegisterChannel({channelId, "Tamborra Notification Channel",
                                "This is tamborra notification channel.", NotificationImportance::High});
    }
    RefreshNotification();
}

void NotificationManager::RefreshNotification() {
    Notifications& system = Global::Instance->Host->notifications;
    // Without this, each refresh would add ten more reminders to those already waiting.
    system.CancelAll();
    for (int day = 1; day <= nearDays; ++day) system.Send(GetDailyBonusNoti(day), channelId);
    for (int day = 1; day <= nearDays; ++day) {
        // Two reminders for each of three days, with the three for the daily bonus and the weekly
        // one, make ten.
        for (const int hourIndex : {1, 2}) system.Send(GetNearDayNoti(day, hourIndex), channelId);
    }
    system.Send(GetNearWeekNoti(), channelId);
    system.Flush();
}

Notification NotificationManager::GetDailyBonusNoti(int dayOff) {
    return {"Tamborra daily bonus is ready!", "Your daily bonus is now ready for claiming!",
            fireTime(dayOff, morning)};
}

Notification NotificationManager::GetNearDayNoti(int dayOff, int hourIndex) {
    const DateTime time = fireTime(dayOff, hourIndex == 1 ? midday : evening);
    // Seeded by the date alone, so that the two of one day never say the same.
    Random chance(DayOfMonth(time) * MonthOf(time) * YearOf(time));
    return {"Tamborra misses you!",
            chance.Range(1, 3) == hourIndex ? "Build more objects and discover new island!"
                                            : "It's time to put some magic on your miracle island!",
            time};
}

Notification NotificationManager::GetNearWeekNoti() {
    return {"Tamborra is getting old!", "Don't forget to take care the amazing island you've built so far!",
            fireTime(7, evening), std::chrono::days(7)};
}

Routine NotificationManager::DelayShowRegister() {
    Log::Info("Delay Show Register");
    co_await Seconds(1);
}

}  // namespace zorvane
