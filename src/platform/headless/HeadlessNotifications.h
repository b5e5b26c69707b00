#pragma once

#include "platform/headless/Outbox.h"
#include "platform/local/LocalNotifications.h"

namespace zorvane {

/// The stored schedule, with every change noted in the outbox.
class HeadlessNotifications final : public LocalNotifications {
public:
    HeadlessNotifications(Files& files, const Clock& clock, Outbox& outbox)
        : LocalNotifications(files, clock), outbox_(outbox) {}

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, std::string_view channel) override;
    void Cancel(int id) override;
    void CancelAll() override;

private:
    Outbox& outbox_;
};

}  // namespace zorvane
