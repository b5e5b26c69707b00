/*
 * Hands each request to LocalNotifications and then notes it in the outbox, so a call that throws
 * there leaves no note.
 */
#include "platform/headless/HeadlessNotifications.h"

#include <fmt/core.h>

namespace zorvane {
namespace {

// Pads each part with zeros, so 7 hours, 8 minutes and 9 seconds end the text as "T07:08:09". No
// time zone is written.
std::string isoText(DateTime time) {
    const auto clock = TimeOfDay(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", YearOf(time), MonthOf(time), DayOfMonth(time),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace

void HeadlessNotifications::RegisterChannel(const NotificationChannel& channel) {
    LocalNotifications::RegisterChannel(channel);
    outbox_.Add(OutboxKind::Notification, "channel",
                {{"id", channel.Id},
                 {"name", channel.Name},
                 {"description", channel.Description},
                 {"importance", static_cast<std::int64_t>(channel.Importance)}});
}

int HeadlessNotifications::Send(const Notification& notification, std::string_view channel) {
    // Comes first because the note needs the id that it returns, which is also what Cancel takes
    // later.
    const int id = LocalNotifications::Send(notification, channel);
    outbox_.Add(OutboxKind::Notification, "schedule",
                {{"id", std::int64_t{id}},
                 {"channel", std::string(channel)},
                 {"time", isoText(notification.FireTime)},
                 {"title", notification.Title},
                 {"text", notification.Text},
                 {"repeat_days", std::int64_t{notification.RepeatInterval.count()}}});
    return id;
}

void HeadlessNotifications::Cancel(int id) {
    // The cancel is noted whatever the id, even one that Send never gave out.
    LocalNotifications::Cancel(id);
    outbox_.Add(OutboxKind::Notification, "cancel", {{"id", std::int64_t{id}}});
}

void HeadlessNotifications::CancelAll() {
    LocalNotifications::CancelAll();
    outbox_.Add(OutboxKind::Notification, "cancel_all");
}

}  // namespace zorvane
