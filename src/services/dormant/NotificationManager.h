#pragma once

#include "engine/base/Event.h"
#include "engine/routines/Routine.h"
#include "platform/Notifications.h"

namespace zorvane {

/// An older planner of reminders, written for Tamborra: it replaces the whole schedule with ten of its own
/// whenever a day passes or a daily bonus is claimed.
class NotificationManager {
public:
    void Init();
    static void RefreshNotification();

    static Notification GetDailyBonusNoti(int dayOff);
    /// `hourIndex` is 1 for midday and 2 for the evening.
    static Notification GetNearDayNoti(int dayOff, int hourIndex);
    static Notification GetNearWeekNoti();

    static Routine DelayShowRegister();

private:
    Subscriptions subscriptions_;
};

}  // namespace zorvane
