/*
 * Checks which screen or listener a press of the back key goes to, and what quitting does to the
 * score.
 */
#include "screens/ScreenTest.h"
#include "screens/backkey/BackkeyItems.h"
#include "screens/dormant/BackkeyFunction.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using Backkey = ScreenTest;

TEST_F(Backkey, PeelsOffOneThingAtATimeAndThenAsksToQuit) {
    Tap({"Settings", "HOW TO PLAY"});
    game->Back();
    EXPECT_TRUE(Shows("SETTING"));
    game->Back();
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
    game->Back();
    EXPECT_TRUE(Shows("Do you want to quit the game?"));
    game->Back();
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
    EXPECT_FALSE(game->app.WantsToQuit());
}

TEST_F(Backkey, TheScoreStandsUntilTheLastFrameHasRun) {
    Stats().Score = 48;
    int lastScoreSeen = 0;
    const auto heard = Events().OnLateUpdate.Subscribe([&] { lastScoreSeen = Stats().Score; });
    game->Back();
    ASSERT_TRUE(game->Tap("Quit"));
    EXPECT_TRUE(game->app.WantsToQuit());
    // Quitting does set the score to 0, but only after the last late update has still seen 48.
    EXPECT_EQ(lastScoreSeen, 48);
    EXPECT_EQ(Stats().Score, 0);
}

TEST_F(Backkey, OnlyTheNewestItemHearsIt) {
    int presses = 0;
    BackkeyFunction function;
    function.OnBackKey = [&presses] { ++presses; };
    BackkeyManager::Instance->Register(function);
    auto& block = game->app.GetScene().Root().AddChild("Block").Add<BackkeyBlock>();
    // The block came last and swallows this press; with it inactive the second press falls to the
    // function, which makes one press in all.
    game->Back();
    block.SetActive(false);
    game->Back();
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
}

}  // namespace

}  // namespace zorvane
