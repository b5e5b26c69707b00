#pragma once

#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

namespace zorvane {

enum class NotificationImportance { Default = 3, High = 4 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

struct Notification {
    std::string Title;
    std::string Text;
    DateTime FireTime;
    /// Zero for one that fires once.
    std::chrono::days RepeatInterval{0};
};

/// Reminders that the system shows at a set time, whether or not the game is running.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool HasChannel(std::string_view id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Answers with the id that cancels it, in this run or a later one.
    virtual int Send(const Notification& notification, std::string_view channel) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Ends a batch of changes. They may be lost until it is called.
    virtual void Flush() = 0;
};

}  // namespace zorvane
