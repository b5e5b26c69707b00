/*
 * Checks the game's outer loop: the first frame ends in the match state, sessions are counted
 * across runs, and the clock raises second and day events.
 */
#include "support/GameTest.h"

#include "shell/Game.h"

namespace zorvane {
namespace {

using Shell = GameTest;

TEST_F(Shell, TheFirstFrameLoadsAndHandsOverToTheMatch) {
    Start();
    EXPECT_EQ(Game::Instance->CurState(), GameState::ACTION);
    EXPECT_EQ(log.Count("Change to state: LOADINGINGAME"), 1);
    EXPECT_EQ(game->app.TargetFrameRate(), 60);
    EXPECT_EQ(log.Count(Log::Level::Error), 0);

    Start();
    EXPECT_EQ(game->platform.preferences.GetInt("sessionCount"), 2);
}

TEST_F(Shell, TheClockTicksOnceAFrameAtMostAndTellsOfANewDay) {
    options.Platform.Start = MakeDateTime(2026, 1, 6, 23, 59, 0);
    Start();
    int ticks = 0;
    std::vector<int> days;
    Subscriptions heard;
    heard.Add(Events().OnSecondTick, [&] { ++ticks; });
    heard.Add(Events().OnDayPass, [&](DateTime now) { days.push_back(DayOfMonth(now)); });

    game->Wait(3);
    EXPECT_EQ(ticks, 3);
    // The clock jumps 100 seconds, from about 23:59:03 to 00:00:43. The two frames after it raise
    // one tick, not a hundred, and a single day event carrying the 7th.
    game->platform.clock.Shift(100);
    game->Step(2);
    EXPECT_EQ(ticks, 4);
    EXPECT_THAT(days, testing::ElementsAre(7));
}

}  // namespace
}  // namespace zorvane
