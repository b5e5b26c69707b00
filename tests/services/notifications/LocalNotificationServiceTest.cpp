/*
 * Checks the reminders that the game plans when it is paused. Schedule reads what the platform
 * holds, Plan works out separately what should be there, and the tests compare the two as sorted
 * lines. The service keeps the end of its plan in three preferences and an id under a key for each
 * reminder. A later pause therefore adds only what is missing, or takes back what lies too far
 * ahead.
 */
#include "platform/local/LocalNotifications.h"
#include "services/ServiceTest.h"
#include "services/notifications/LocalNotificationService.h"

namespace zorvane {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class LocalNotificationServiceTest : public ServiceTest {
protected:
    /// What is scheduled now, a line each: "2026-01-06 20:30".
    Lines Schedule() const {
        Lines lines;
        for (const auto& [id, entry] : game->platform.notifications.Schedule()) {
            const auto clock = TimeOfDay(entry.FireTime);
            lines.push_back(fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", YearOf(entry.FireTime),
                                        MonthOf(entry.FireTime), DayOfMonth(entry.FireTime),
                                        clock.hours().count(), clock.minutes().count()));
        }
        // The platform keeps entries by id, not by time. With padded fields, year first, sorting
        // the text sorts by time.
        std::ranges::sort(lines);
        return lines;
    }

    /// Every reminder of `days` days from `first`: two a day, three on weekends.
    static Lines Plan(Date first, int days, std::string_view skipTodayBefore = "") {
        Lines lines;
        for (int offset = 0; offset < days; ++offset) {
            const Date day{std::chrono::local_days(first) + std::chrono::days(offset)};
            const std::chrono::weekday weekday{std::chrono::local_days(day)};
            const bool weekend = weekday == std::chrono::Saturday || weekday == std::chrono::Sunday;
            for (const std::string_view time : {"09:00", "16:00", "20:30"}) {
                if (time == "16:00" && !weekend) continue;
                // Times are compared as text, which works because they are padded. A time equal to
                // the limit stays in; "24:00" is above them all and leaves today empty.
                if (offset == 0 && time < skipTodayBefore) continue;
                lines.push_back(fmt::format("{:04}-{:02}-{:02} {}", static_cast<int>(day.year()),
                                            static_cast<unsigned>(day.month()),
                                            static_cast<unsigned>(day.day()), time));
            }
        }
        return lines;
    }

    void StartAt(DateTime time) {
        options.Platform.Start = time;
        Start();
    }
};

TEST_F(LocalNotificationServiceTest, AFirstPlanCoversFourteenDaysFromTheFirstPause) {
    StartAt(MakeDateTime(2026, 1, 6, 10));  // A Tuesday.
    EXPECT_THAT(Sent(OutboxKind::Notification),
                ElementsAre("channel id=Zorvane name=Default description=Zorvane notification importance=3"));
    EXPECT_THAT(Schedule(), IsEmpty());

    game->Pause();
    // The second pause must add nothing: the log below still counts 31 reminders, not 62.
    game->Resume();
    game->Pause();
    const Lines plan = Plan(Date(std::chrono::year(2026) / 1 / 6), 14, "20:30");
    EXPECT_EQ(Schedule(), plan);
    // Fourteen days with two reminders make 28, the four weekend days from the 10th to the 18th
    // add one each, and today's 09:00 is already past: 28 + 4 - 1 = 31.
    EXPECT_EQ(plan.size(), 31u);
    EXPECT_EQ(plan.back(), "2026-01-19 20:30");
    EXPECT_EQ(log.Count("[LocalNotification]createNotification on:"), 31);
    EXPECT_TRUE(log.Has("[LocalNotification]daysNeedToSet:14"));
    EXPECT_TRUE(log.Has("[LocalNotification]createNotification on:10/1/2026 16:0"));

    // The highest id belongs to the reminder created last. The default of -1 keeps a missing key
    // from passing for an id.
    const auto& [id, last] = *game->platform.notifications.Schedule().rbegin();
    EXPECT_EQ(Prefs().GetInt("zorvane_1912026_20_30", -1), id);
    EXPECT_EQ(last.Channel, "Zorvane");
    EXPECT_EQ(last.Title, "");
    EXPECT_THAT(Sent(OutboxKind::Notification), Each(StartsWith("schedule id=")));
    // The stored date is the first day without a plan, 6 + 14 = 20, and not the last planned day,
    // the 19th.
    EXPECT_EQ(Prefs().GetInt("lastDaySetNofitication"), 20);
    EXPECT_EQ(Prefs().GetInt("lastMonthSetNofitication"), 1);
    EXPECT_EQ(Prefs().GetInt("lastYearSetNofitication"), 2026);

    // The channel is registered once an install.
    Start();
    EXPECT_THAT(Sent(OutboxKind::Notification), Not(Contains(StartsWith("channel"))));
}

TEST_F(LocalNotificationServiceTest, TodayGetsOnlyTheTimesStillAhead) {
    const struct {
        DateTime now;
        std::string_view firstOfToday;
    } cases[] = {
        {MakeDateTime(2026, 1, 10, 8, 59), "09:00"},  // A Saturday: all three.
        {MakeDateTime(2026, 1, 10, 9, 0), "16:00"},
        {MakeDateTime(2026, 1, 10, 15, 59), "16:00"},
        {MakeDateTime(2026, 1, 10, 20, 29), "20:30"},
        {MakeDateTime(2026, 1, 10, 20, 30), "24:00"},  // Nothing today.
    };
    for (const auto& row : cases) {
        StartAt(row.now);
        // Schedule and stored horizon outlast a start. Without clearing both, each case would
        // build on the plan of the one before and not make a first plan.
        game->platform.notifications.CancelAll();
        for (const char* key :
             {"lastDaySetNofitication", "lastMonthSetNofitication", "lastYearSetNofitication"}) {
            Prefs().DeleteKey(key);
        }
        game->Pause();
        EXPECT_EQ(Schedule(), Plan(DateOf(row.now), 14, row.firstOfToday)) << row.firstOfToday;
    }
}

TEST_F(LocalNotificationServiceTest, ALaterRunKeepsEveryTimeOfTheNextFourteenDaysExactlyOnce) {
    StartAt(MakeDateTime(2026, 1, 6, 10));
    game->Pause();

    // Each run builds on the last: a later day inside the plan, the same day after its last
    // reminder, a day beyond the whole plan, and a clock set back by four weeks.
    for (const DateTime later : {MakeDateTime(2026, 1, 9, 12), MakeDateTime(2026, 1, 9, 21),
                                 MakeDateTime(2026, 1, 30, 7), MakeDateTime(2026, 1, 2, 7)}) {
        game->Quit();
        game.reset();
        // Only the last run's lines are left after the loop, so the removal checked there comes
        // from the clock going back.
        log.Clear();
        StartAt(later);
        game->Pause();
        EXPECT_EQ(Schedule(), Plan(DateOf(later), 14,
                                   fmt::format("{:02}:{:02}", TimeOfDay(later).hours().count(),
                                               TimeOfDay(later).minutes().count())))
            << later.time_since_epoch().count();
        const DateTime horizon = later + std::chrono::days(14);
        EXPECT_EQ(Prefs().GetInt("lastDaySetNofitication"), DayOfMonth(horizon));
    }
    // The clock went back: the days past the new horizon are taken back, and their keys go.
    EXPECT_TRUE(log.Has("[LocalNotification]Remove key of date:12/2/2026"));
    EXPECT_FALSE(Prefs().HasKey("zorvane_1222026_20_30"));
}

TEST_F(LocalNotificationServiceTest, AStoredHorizonThatIsNoDateIsForgotten) {
    // Day 45 of month 13 can't be a horizon, so the pause plans all fourteen days as on a first
    // run.
    options.Prefs = {
        {"lastDaySetNofitication", 45}, {"lastMonthSetNofitication", 13}, {"lastYearSetNofitication", 2026}};
    StartAt(MakeDateTime(2026, 1, 6, 10));
    game->Pause();
    EXPECT_TRUE(log.Has("no date"));
    EXPECT_EQ(Schedule(), Plan(Date(std::chrono::year(2026) / 1 / 6), 14, "20:30"));
}

TEST_F(LocalNotificationServiceTest, KeysAreUnpadded) {
    // Day, month and year are run together without zeros: 7, 3 and 2025 give 732025. Stored ids
    // are found by this text, so a change of format would lose those already saved.
    EXPECT_EQ(LocalNotificationService::getNotiIdentifier(7, 3, 2025, 9, 0), "zorvane_732025_9_0");
    EXPECT_EQ(LocalNotificationService::getNotiIdentifier(1, 12, 2026, 20, 30),
              LocalNotificationService::getNotiIdentifier(11, 2, 2026, 20, 30));
}

}  // namespace
}  // namespace zorvane
