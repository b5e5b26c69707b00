/*
 * Checks which analytics events the game sends and with what parameters. The tests raise game
 * events or tap buttons, then read the outbox as lines of text. Counters for drops, spawns,
 * lessons and game numbers build up between events and partly live in the preferences, so some
 * tests start a second run or plant stored values first.
 */
#include "screens/lessons/TutorialStep.h"
#include "screens/stack/SceneType.h"
#include "services/tracking/TrackingManager.h"
#include "support/MatchTest.h"

namespace zorvane {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class TrackingManagerTest : public MatchTest {
protected:
    /// The analytics events sent since the last call, as ServiceTest shows them.
    std::vector<std::string> Sent() {
        // Take empties the outbox, so a bare call to Sent serves to discard what start-up or
        // setting up has sent. Items of other kinds and user properties are dropped along the way,
        // which lets tests compare whole lists.
        std::vector<std::string> lines;
        for (const OutboxItem& item : game->platform.outbox.Take()) {
            if (item.Kind != OutboxKind::Analytics || item.Name == "SetUserProperty") continue;
            std::string& line = lines.emplace_back(item.Name);
            for (const auto& [key, value] : TextsOf(item.Params)) line += ' ' + key + '=' + value;
        }
        return lines;
    }

    Preferences& Prefs() { return game->platform.preferences; }
};

TEST_F(TrackingManagerTest, AMatchIsToldFromItsStartToItsEndWithHowItWasPlayed) {
    Start();
    EXPECT_THAT(Sent(),
                ElementsAre("screen_view screen_name=scr_actionphase", "START_GAME game_mode=classic"));
    Arrange({"a.......", "bbb....."});
    Slide('a', +2);
    ASSERT_TRUE(game->Tap("DROP"));
    ASSERT_TRUE(game->Settle());
    // The DROP button gave one button drop and this event adds a swipe drop, which together make
    // button_swipe in the GAME_OVER line below.
    Events().OnSwipeToDrop.Raise();
    game->Wait(2);
    Sent();

    Lose();
    game->Wait(3);
    EXPECT_THAT(Sent(), Contains(AllOf(StartsWith("GAME_OVER score="),
                                       HasSubstr(" game_mode=classic game_number=1 mode_unlock=n/a "
                                                 "duration_on_screen="),
                                       HasSubstr(" drop_type=button_swipe control_type=bot_only"))));

    // The next match counts afresh.
    Events().OnLevelStartMode.Raise(GameMode::Gum);
    // No piece was dropped or spawned since the start event, so both counters are zero again:
    // no_drop, and "division by 0" for the control type. The game number goes on to 2, as it is
    // not a counter of the match.
    Events().OnGameOverScore.Raise(GameMode::Gum, 0);
    EXPECT_THAT(Sent(), ElementsAre("START_GAME game_mode=gum",
                                    AllOf(StartsWith("GAME_OVER score=0 game_mode=gum game_number=2"),
                                          HasSubstr("drop_type=no_drop control_type=division by 0"))));
}

TEST_F(TrackingManagerTest, StoredCountersThatMakeNoSenseAreForgotten) {
    // A mode of 7 and a count of -3 are both refused, and the GAME_OVER line then reads as if
    // nothing had been stored: n/a and no_drop.
    options.Prefs = {{"TrackingGameplayUnlockMode", 7}, {"TrackingGameplaySwipeDrops", -3}};
    Start();
    EXPECT_TRUE(log.Has("make no sense"));
    Events().OnGameOverScore.Raise(GameMode::Classic, 10);
    EXPECT_THAT(Sent(), Contains(AllOf(HasSubstr("mode_unlock=n/a"), HasSubstr("drop_type=no_drop"))));
}

TEST_F(TrackingManagerTest, DropAndControlTypesReadTheCounters) {
    // In these rows it matters which counters are above zero, not how large they are: 3, 0, 0 is
    // plain button, and 2, 2, 2 is mix_control just because all three were used.
    const struct {
        int button, swipe, tap;
        std::string_view dropType;
    } drops[] = {{0, 0, 0, "no_drop"},    {3, 0, 0, "button"},       {0, 1, 0, "swipe"},
                 {0, 0, 2, "double_tap"}, {1, 1, 0, "button_swipe"}, {1, 0, 1, "button_tap"},
                 {0, 1, 1, "swipe_tap"},  {2, 2, 2, "mix_control"}};
    for (const auto& row : drops) {
        EXPECT_EQ(TrackingManager::DropType(row.button, row.swipe, row.tap), row.dropType);
    }
    // One at the bottom outweighs any number at the top in these rows: 19 to 1 is still bot_only,
    // and top_only appears where the bottom count is zero. With both at zero the result is a fixed
    // text.
    const struct {
        int top, bottom;
        std::string_view controlType;
    } controls[] = {{0, 0, "division by 0"}, {5, 0, "top_only"}, {19, 1, "bot_only"}, {0, 4, "bot_only"}};
    for (const auto& row : controls) {
        EXPECT_EQ(TrackingManager::ControlType(row.top, row.bottom), row.controlType)
            << row.top << row.bottom;
    }
}

TEST_F(TrackingManagerTest, ScreensWithANameAreViewed) {
    Start();
    Sent();
    // Three scenes are pushed but two views come out, as the two settings scenes give a single
    // scr_setting between them.
    for (const SceneType type : {SceneType::SETTING, SceneType::POPUP_SETTING, SceneType::POPUP_RATE}) {
        Events().OnScenePush.Raise(type);
    }
    Events().OnHowToPlayTap.Raise();
    EXPECT_THAT(Sent(),
                ElementsAre("screen_view screen_name=scr_setting", "screen_view screen_name=scr_rating",
                            "screen_view screen_name=scr_help"));
}

TEST_F(TrackingManagerTest, LessonsAreCompleteOnceTheThirdStepIsDoneInThisRunOrAnother) {
    Start();
    Sent();
    Events().OnBeginTutorial.Raise();
    Events().OnCompleteTutorialStep.Raise(TutorialStep::SlideBlock);
    Events().OnCompleteTutorialStep.Raise(TutorialStep::MoveBlock);
    EXPECT_THAT(Sent(), ElementsAre("tutorial_begin",
                                    "TUTORIAL_STEP sub_step=1 step_name=Slide to move 2 game_number=1",
                                    "TUTORIAL_STEP sub_step=1 step_name=Move a block 2 game_number=1"));
    EXPECT_EQ(Prefs().GetInt("TrackingTutorialCurrentStep"), 3);

    // The stored progress of 3 outlives the restart, so MakeCombo in this run is the third step
    // done and brings tutorial_complete. Gum_Block and None afterwards still send their step
    // lines, but no second completion.
    Start();
    Sent();
    Events().OnCompleteTutorialStep.Raise(TutorialStep::MakeCombo);
    Events().OnCompleteTutorialStep.Raise(TutorialStep::Gum_Block);
    Events().OnCompleteTutorialStep.Raise(TutorialStep::None);
    EXPECT_THAT(Sent(), ElementsAre("TUTORIAL_STEP sub_step=1 step_name=To make Combos 2 game_number=2",
                                    "tutorial_complete", HasSubstr("step_name=Gum Block 2"),
                                    HasSubstr("step_name=N/A")));
}

TEST_F(TrackingManagerTest, TheTopIsUnlockedOnceARun) {
    Start();
    Sent();
    Events().OnFirstTimeUnlockTop.Raise();
    Events().OnFirstTimeUnlockTop.Raise();
    EXPECT_THAT(Sent(), ElementsAre("TOP_UNLOCK"));
}

TEST_F(TrackingManagerTest, SpawnsAreCountedBySideAndACentredOneByNeither) {
    Start();
    Arrange({"aa.bb.cc", "..dd...."});
    // Start-up may have counted spawns of its own, so both sides are set to zero before the four
    // pieces are announced.
    Stats().SpawnPieceLeft = Stats().SpawnPieceRight = 0;
    // The board is eight columns wide, with its middle between columns 3 and 4 counted from 0.
    // Piece a covers 0 and 1, d covers 2 and 3, c covers 6 and 7, and b covers 3 and 4, so it
    // belongs to neither side.
    const std::shared_ptr<Piece> spawned[] = {pieces['a'], pieces['b'], pieces['c'], pieces['d']};
    Events().OnSpawnNextPieces.Raise(spawned);
    EXPECT_EQ(Stats().SpawnPieceLeft, 2);  // a and d; b sits in the middle.
    EXPECT_EQ(Stats().SpawnPieceRight, 1);
}

TEST_F(TrackingManagerTest, TheLeaderboardButtonSelectsItsContent) {
    Start();
    ASSERT_TRUE(game->Tap("Settings"));
    game->Wait(1);
    // Clears what opening the settings has sent, so that the match below can come from the
    // leaderboard button alone.
    Sent();
    ASSERT_TRUE(game->Tap("LEADERBOARD"));
    EXPECT_THAT(Sent(), Contains("select_content content_type=leaderboard"));
}

}  // namespace
}  // namespace zorvane
