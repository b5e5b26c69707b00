/*
 * Checks that the rating popup stays away from beginners and opens once at the first match above
 * that level, with a stored flag keeping it closed in later matches and runs.
 */
#include "services/ServiceTest.h"

namespace zorvane {
namespace {

using RatingServiceTest = ServiceTest;

TEST_F(RatingServiceTest, ABeginnerIsNeverAsked) {
    Start();
    for (int match = 0; match < 3; ++match) {
        Events().RequestRestartLevel.Raise();
        game->Wait(2);
        ASSERT_EQ(Stats().GameDifficult, GameDifficult::Newbie);
    }
    EXPECT_FALSE(IsOpen(SceneType::POPUP_RATE));
    EXPECT_EQ(Prefs().GetInt("RatingServiceRated"), 0);
}

TEST_F(RatingServiceTest, TheFirstMatchAboveTheBeginnerAsksOnceEver) {
    // A stored difficulty of 1 puts the run above Newbie from its first match, without playing up
    // to it.
    options.Prefs.emplace_back("KEY_LAST_GAME_DIFFICULT", 1);
    Start();
    game->Wait(1);
    EXPECT_TRUE(IsOpen(SceneType::POPUP_RATE));
    EXPECT_EQ(Prefs().GetInt("RatingServiceRated"), 1);

    game->Back();
    game->Wait(1);
    Events().RequestRestartLevel.Raise();
    game->Wait(2);
    EXPECT_FALSE(IsOpen(SceneType::POPUP_RATE));
    // A new run shows that the answer is kept in the preferences and not just in memory.
    Start();
    game->Wait(1);
    EXPECT_FALSE(IsOpen(SceneType::POPUP_RATE));
}

}  // namespace
}  // namespace zorvane
