#pragma once

#include <map>

#include "platform/Notifications.h"

namespace zorvane {

class Clock;
class Files;

/// Keeps the schedule in the data folder, and forgets what has fallen due. Nothing shows it to the player.
class LocalNotifications : public Notifications {
public:
    struct Entry : Notification {
        std::string Channel;
    };

    LocalNotifications(Files& files, const Clock& clock);

    /// By id.
    const std::map<int, Entry>& Schedule() const { return schedule_; }

    bool HasChannel(std::string_view id) const override { return channels_.contains(id); }
    void RegisterChannel(const NotificationChannel& channel) override { channels_[channel.Id] = channel; }
    int Send(const Notification& notification, std::string_view channel) override;
    void Cancel(int id) override { schedule_.erase(id); }
    void CancelAll() override { schedule_.clear(); }
    void Flush() override;

private:
    void load(const std::string& text);

    Files& files_;
    const Clock& clock_;
    std::map<std::string, NotificationChannel, std::less<>> channels_;
    std::map<int, Entry> schedule_;
    int lastId_ = 0;
};

}  // namespace zorvane
