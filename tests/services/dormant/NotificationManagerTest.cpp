/*
 * Checks a notification manager by what it leaves in the test platform's schedule and outbox. Init
 * fills the schedule, claiming the daily bonus clears and refills it with the same texts, and
 * passing time removes what has fired. Sent hands over the messages since its last call for that
 * kind, so the order of the expectations matters.
 */
#include "services/ServiceTest.h"
#include "services/dormant/NotificationManager.h"
#include "shell/dormant/DailyBonusManager.h"

namespace zorvane {
namespace {

using namespace std::chrono_literals;

class NotificationManagerTest : public ServiceTest {
protected:
    // Values come in the order of Schedule(), not of time: 8 January at 8:30 stands before 6
    // January at 12:30.
    template <class Field>
    auto Scheduled(Field Notification::*field) const {
        std::vector<Field> values;
        for (const auto& [id, entry] : game->platform.notifications.Schedule())
            values.push_back(entry.*field);
        return values;
    }
};

TEST_F(NotificationManagerTest, ARefreshReplacesTheScheduleWithTen) {
    options.Platform.Start = MakeDateTime(2026, 1, 5, 10);
    Start();
    EXPECT_THAT(Scheduled(&Notification::Text), testing::IsEmpty());
    Locator().NotiMgr->Init();

    const auto at = [](int day, int hour) { return MakeDateTime(2026, 1, day, hour, 30); };
    EXPECT_THAT(Scheduled(&Notification::FireTime),
                testing::ElementsAre(at(6, 8), at(7, 8), at(8, 8), at(6, 12), at(6, 18), at(7, 12), at(7, 18),
                                     at(8, 12), at(8, 18), at(12, 18)));
    EXPECT_EQ(Scheduled(&Notification::RepeatInterval).back(), std::chrono::days(7));
    const Lines texts = Scheduled(&Notification::Text);
    EXPECT_NE(texts[3], texts[4]);
    EXPECT_THAT(Sent(OutboxKind::Notification), testing::Contains(testing::EndsWith("importance=4")));

    Locator().DailyBonusMgr->Init();
    Locator().DailyBonusMgr->ClaimToDay();
    EXPECT_THAT(Sent(OutboxKind::Notification), testing::Contains("cancel_all"));
    EXPECT_EQ(Scheduled(&Notification::Text), texts);

    // It is now 10:00 on the 6th, so that day's 8:30 entry is past and the 7th leads.
    Pass(24h);
    EXPECT_EQ(Scheduled(&Notification::FireTime).front(), at(7, 8));

    // Registration of the channel is remembered across starts, so this refresh must not send it
    // again.
    Start();
    Locator().NotiMgr->Init();
    EXPECT_THAT(Sent(OutboxKind::Notification),
                testing::Not(testing::Contains(testing::StartsWith("channel"))));
}

}  // namespace
}  // namespace zorvane
