/*
 * Plays whole sessions, from the first start to the return after quitting, and checks screens,
 * texts, statistics and the save on the way. Lose() carries a running match to its end and hands
 * back the score, which the first test compares with the game over popup, the next match and the
 * save. The last test looks lower down, at which touches reach the board and which stay with a
 * button.
 */
#include <algorithm>

#include "board/BoardManager.h"
#include "board/pieces/Piece.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchRouter.h"
#include "platform/Preferences.h"
#include "screens/ScreenTest.h"
#include "screens/lessons/LessonTest.h"
#include "shell/hints/Hint.h"
#include "shell/save/SaveGameManager.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// Where the first lesson wants the player's finger.
struct LessonMoves : LessonTest {
    using LessonTest::FirstLessonMoves;
};

/// A player's evening, played only with taps and the back key, as a window would send them.
class Evening : public ScreenTest {
protected:
    /// Follows the hints for a few turns, then drops until the board fills up, reading each lesson that
    /// comes up on the way. Gives the final score.
    int Lose() {
        for (int turn = 0; turn < 10 && game->Settle() && Stats().IsPlaying; ++turn) {
            game->Step(2);
            if (!Stats().GuideAvailable) break;
            const Hint hint = Hint::FromCode(Stats().GuideList[HintSlot::First]);
            // The slide is a distance, not a target: a hint from column 3 to column 6 grips the
            // piece's first cell and moves it by 3.
            game->Slide(Locator().BoardMgr->Pieces().at(hint.PieceIndex)->CellOf(0),
                        hint.ToColumn - hint.FromColumn);
        }
        for (int second = 0; second < 300 && Stats().IsPlaying; ++second) {
            // GOT IT goes first because a lesson may be open; Tap() gives false when there is no
            // such button, and only then is DROP tried.
            if (!game->Tap("GOT IT")) game->Tap("DROP");
            game->Wait(1);
        }
        game->Wait(2);
        EXPECT_THAT(Stack(), ElementsAre(ACTION, POPUP_GAME_OVER));
        return Stats().Score;
    }
};

TEST_F(Evening, ANewPlayerAgreesLearnsLosesTwiceAndComesBack) {
    // The fixture has already started a match, so the second Start() is what makes the game read
    // these changed preferences.
    Locator().Prefs->DeleteKey("KEY_PRIVACY_POLICY");
    Locator().Prefs->SetInt("KEY_COMPLETED_TUTORIAL", 0);
    Start();
    EXPECT_THAT(game->Buttons(), ElementsAre("ACCEPT"));
    Tap({"ACCEPT"});
    EXPECT_THAT(game->Buttons(), ElementsAre());
    game->Wait(6);
    for (const auto& [cell, columns] : LessonMoves::FirstLessonMoves) {
        game->Slide(cell, columns);
        ASSERT_TRUE(game->Settle());
    }
    EXPECT_THAT(game->Buttons(), IsSupersetOf({"Settings", "Levels", "DROP", "Flip"}));

    const int first = Lose();
    EXPECT_THAT(game->Texts(), IsSupersetOf<std::vector<std::string>>(
                                   {"GAME OVER", "New High Score", std::to_string(first)}));
    Tap({"REPLAY"});
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
    EXPECT_TRUE(Stats().IsPlaying);

    // The second match may end lower, so the record is the larger score: 300 and then 120 leave
    // 300.
    const int best = std::max(first, Lose());
    // A record of 0 could not be told from the fresh score of 0 that is looked for beside it
    // below.
    ASSERT_GT(best, 0);
    Tap({"Home"});
    EXPECT_THAT(Stack(), ElementsAre(MAIN_MENU));
    EXPECT_FALSE(Stats().IsPlaying);

    game->Back();
    EXPECT_TRUE(Shows("Do you want to quit the game?"));
    game->Back();
    EXPECT_THAT(Stack(), ElementsAre(MAIN_MENU));
    Tap({"PLAY"});
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
    EXPECT_EQ(Stats().GameMode, GameMode::Classic);
    // The record stands in the bar of the next match.
    EXPECT_THAT(game->Texts(), IsSupersetOf<std::vector<std::string>>({"0", std::to_string(best)}));

    game->Back();
    Tap({"Quit"});
    EXPECT_TRUE(game->app.WantsToQuit());
    Start();
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
    EXPECT_EQ(Locator().SaveGameMgr->SavedPack().SaveData.HighScoreOf(GameMode::Classic), best);
}

TEST_F(Evening, TheModeButtonOfALostMatchStartsTheOtherMode) {
    Locator().Prefs->SetInt("Key_Unlock_Gum_Mode", 1);
    Tap({"Levels", "Gum", "OK"});
    EXPECT_EQ(Stats().GameMode, GameMode::Gum);

    Lose();
    Tap({"CLASSIC MODE"});
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
    EXPECT_EQ(Stats().GameMode, GameMode::Classic);
    EXPECT_EQ(Stats().Score, 0);
    EXPECT_TRUE(Stats().IsPlaying);

    Lose();
    // The popup offers the mode that was not just played, and this label starts GameMode::Gum.
    Tap({"VOBBIN MODE"});
    EXPECT_EQ(Stats().GameMode, GameMode::Gum);
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
}

TEST_F(Evening, AFingerThatStartsOnAButtonNeverMovesTheBoard) {
    const Scene& scene = game->app.GetScene();
    for (const Int2 size : {Int2{720, 1280}, {720, 1680}, {960, 1280}, {1920, 1080}}) {
        SCOPED_TRACE(size.x);
        game->platform.display.SetSize(size);
        game->Step();
        std::vector<Float2> buttons;
        scene.ForEachLive([&](Component& component) {
            if (const auto* button = dynamic_cast<Button*>(&component))
                buttons.push_back(button->Frame().ScreenCenter());
        });
        // Without this count the loop below would pass on an empty list.
        EXPECT_EQ(buttons.size(), 4u);
        for (const Float2 button : buttons) {
            game->platform.input.Press(button);
            game->Step();
            EXPECT_FALSE(scene.Touches().WorldTouch());
            // The finger slides from the button onto the board and is let go there, so neither the
            // board nor the button may act on it.
            game->Move({3.5f, 6.5f});
            EXPECT_FALSE(scene.Touches().WorldTouch());
            game->Up({3.5f, 6.5f});
        }
        EXPECT_THAT(Stack(), ElementsAre(ACTION));

        // The same spot does reach the board when the touch begins there, which shows that the
        // checks above can fail.
        game->Down({3.5f, 6.5f});
        EXPECT_TRUE(scene.Touches().WorldTouch());
        game->Up({3.5f, 6.5f});
    }
}

}  // namespace

}  // namespace zorvane
