#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "services/core/IService.h"

namespace zorvane {

class Notifications;
class Preferences;

/// Plans the reminders of the next `daysNeedToSetNotification` days, once a run, when the app first leaves
/// the foreground or quits: every morning at 9:00, at 16:00 on weekends, and every evening at 20:30. The id
/// of each is stored under its date and time, so that a later run can take it back.
class LocalNotificationService : public IService {
public:
    struct Slot;

    static constexpr int DefaultDays = 14;
    static constexpr std::string_view channelID = "Zorvane";

    explicit LocalNotificationService(int daysNeedToSetNotification = DefaultDays)
        : daysNeedToSetNotification_(daysNeedToSetNotification) {}

    bool Init(const ServiceDef& def, ServiceEvents& serviceE) override;

    /// Once a run.
    void setupNotificationContent();

    /// The preference that holds the id of that reminder. The numbers are not padded.
    static std::string getNotiIdentifier(int day, int month, int year, int hour, int minute);

private:
    /// Takes back what the previous plan must not keep, and answers the days of it that stay scheduled.
    std::pair<std::chrono::local_days, std::chrono::local_days> bringPreviousPlanUpToDate(Date horizon);
    void planDay(Date day, bool today);
    void createNotification(const Slot& slot, Date day);
    void removeAndroidNotification(const Slot& slot, Date day);
    void removeKeysOf(Date day);
    static std::string getNotiIdentifier(Date day, const Slot& slot);
    void cancleAllNotiOnDate(Date day);
    std::optional<Date> loadLastDaySetNotification() const;
    void saveLastDaySetNotification();
    std::string_view draw(std::span<const std::string_view> pool);

    int daysNeedToSetNotification_;
    bool setupNotificationContentRan_ = false;
    Preferences* prefs_ = nullptr;
    Notifications* system_ = nullptr;
    Random chance_{0};
    Subscriptions subscriptions_;
};

}  // namespace zorvane
