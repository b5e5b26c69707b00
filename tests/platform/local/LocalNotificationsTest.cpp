/*
 * Plans notifications against a fixed clock and reads them back through a second object on the
 * same folder, as a new run of the game would.
 */
#include <gmock/gmock.h>

#include "platform/headless/FixedClock.h"
#include "platform/local/DiskFiles.h"
#include "platform/local/LocalNotifications.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace zorvane {
namespace {

using testing::Key;

class LocalNotificationsTest : public testing::Test {
protected:
    LogCapture log;
    TempDir dir;
    DiskFiles files{dir.Path(), DiskFiles::Durability::SurvivesKill};
    FixedClock clock{MakeDateTime(2026, 1, 6)};
};

TEST_F(LocalNotificationsTest, WhatIsStillAheadOutlastsTheRunAndNoIdComesTwice) {
    LocalNotifications first(files, clock);
    const int ahead = first.Send({"", "Two\nlines 🍭", MakeDateTime(2026, 1, 7, 9)}, "main");
    // Its first time has passed, but it repeats every seven days and so still lies ahead, unlike
    // the single one below.
    const int weekly = first.Send({"", "", MakeDateTime(2026, 1, 1), std::chrono::days(7)}, "main");
    const int past = first.Send({"", "", MakeDateTime(2026, 1, 1)}, "main");
    first.Flush();

    LocalNotifications second(files, clock);
    ASSERT_THAT(second.Schedule(), testing::ElementsAre(Key(ahead), Key(weekly)));
    EXPECT_EQ(second.Schedule().at(ahead).Text, "Two\nlines 🍭");
    EXPECT_EQ(second.Schedule().at(ahead).FireTime, MakeDateTime(2026, 1, 7, 9));
    // The past one is no longer in the schedule, yet its id stays used up.
    EXPECT_GT(second.Send({}, "main"), past);
}

TEST_F(LocalNotificationsTest, ADamagedFileIsLoggedAndPlanningGoesOn) {
    // No JSON at all, the wrong outer type, an id too large for an int, and a bad channel beside
    // the largest int. Nothing is kept from any of them, so ids start again at 1.
    for (const char* text :
         {"", "[]", R"({"lastId": 1e300})", R"({"lastId": 2147483647, "channels": [3]})"}) {
        log.Clear();
        files.Write("notifications.json", text);
        EXPECT_EQ(LocalNotifications(files, clock).Send({}, "main"), 1) << text;
        EXPECT_TRUE(log.Has("is damaged")) << text;
    }
}

}  // namespace
}  // namespace zorvane
