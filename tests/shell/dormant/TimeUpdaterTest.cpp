/*
 * Adds a TimeUpdater to a running game's scene, moves the clock with `Pass` and checks the stored
 * install time and the events raised for seconds, noon and midnight.
 */
#include "engine/scene/Scene.h"
#include "services/ServiceTest.h"
#include "shell/dormant/TimeUpdater.h"

namespace zorvane {
namespace {

using namespace std::chrono_literals;

class TimeUpdaterTest : public ServiceTest {
protected:
    TimeUpdater& AddUpdater() { return game->app.GetScene().Root().AddChild("Time").Add<TimeUpdater>(); }
};

TEST_F(TimeUpdaterTest, TheInstallTimeIsStoredOnce) {
    Start();
    const TimeSpan installed(ToTicks(game->platform.clock.Now()));
    EXPECT_EQ(AddUpdater().InstallTime(), installed);
    Pass(1h);
    EXPECT_EQ(AddUpdater().InstallTime(), installed);

    // Trailing letters and a number too big for 64 bits both read as zero.
    for (const char* unreadable : {"12x", "99999999999999999999"}) {
        Prefs().SetString(TimeUpdater::INSTALL_TIME_KEY, unreadable);
        EXPECT_EQ(AddUpdater().InstallTime(), 0s);
    }
}

TEST_F(TimeUpdaterTest, TicksEachSecondEvenWithTimeStoppedAndSeesNoonAndMidnight) {
    Start();
    game->app.GetScene().Time.Scale = 0;
    TimeUpdater& updater = AddUpdater();
    std::string heard;
    Subscriptions subscriptions;
    subscriptions.Add(updater.OnTimeTick, [&] { heard += '.'; });
    subscriptions.Add(updater.OnPass12Noon, [&](DateTime) { heard += "noon"; });
    subscriptions.Add(updater.OnNewDay, [&](DateTime) { heard += "day"; });

    // Each round waits two seconds and gives two ticks, however far the clock jumped. The second
    // and third rounds put noon and midnight between theirs: "..", ".noon." and ".day.".
    for (const auto jump : {1h, 1h, 12h}) {
        Pass(jump);
        game->Wait(2);
    }
    EXPECT_EQ(heard, "...noon..day.");
}

}  // namespace
}  // namespace zorvane
