/*
 * Checks the in-game screen: its labels, its buttons, the reminder about the bottom pieces and the
 * hand that points at DROP. Most tests do not play real moves but raise the game's events or set
 * its statistics directly, then let frames pass and look at what is shown. Some start the game
 * again, to apply new options or to see what is remembered.
 */
#include "board/BoardManager.h"
#include "engine/ui/RectTransform.h"
#include "platform/Preferences.h"
#include "screens/ScreenTest.h"
#include "screens/lessons/TutorialStep.h"
#include "screens/widgets/SafeAreaCanvas.h"
#include "shell/save/SaveGameManager.h"
#include "shell/tuning/Config.h"

namespace zorvane {
namespace {

using testing::UnorderedElementsAre;

class InGameScreen : public ScreenTest {
protected:
    bool Reminds() const { return Shows("You can slide the pieces at the bottom too!"); }
    static bool ShowsHand() { return Ui()[ACTION].Object().Find("ui/hand")->IsActiveInTree(); }

    /// Tells the screen of so many moves, without playing them.
    static void Move(int times, bool hanging) {
        // Both lists must hold a piece, as front is taken without a check.
        Piece& piece = hanging ? *Stats().HangingPieces.front() : *Locator().BoardMgr->Pieces().front();
        for (int i = 0; i < times; ++i) Events().OnPieceDropped.Raise(piece, 3);
    }
};

TEST_F(InGameScreen, ShowsTheScoreTheRecordAndTheTurnsOfAFlip) {
    Locator().SaveGameMgr->SavedPack().SaveData.SetHighScore(GameMode::Classic, 4096);
    Events().OnScoreChange.Raise(8, 56);
    // The record still reads 0, because a new high score reaches the label only with the restart
    // below.
    EXPECT_THAT(game->Texts(), UnorderedElementsAre("56", "0", "DROP"));

    Events().RequestRestartLevel.Raise();
    game->Wait(0.5f);
    Tap({"Flip"});
    EXPECT_THAT(game->Texts(), UnorderedElementsAre("0", "4096", "DROP", "Gravity 3"));
    Stats().GravityTurn = 0;
    game->Step();
    EXPECT_THAT(game->Texts(), UnorderedElementsAre("0", "4096", "DROP"));
}

TEST_F(InGameScreen, DropPlaysOneTurnHoweverOftenItIsTapped) {
    const int turn = Stats().TurnNumber;
    game->Tap("DROP");
    game->Tap("DROP");
    game->Wait(6);
    EXPECT_EQ(Stats().TurnNumber, turn + 1);
}

TEST_F(InGameScreen, ItsButtonsWaitForTheFirstLesson) {
    Locator().Prefs->SetInt("KEY_COMPLETED_TUTORIAL", 0);
    Start();
    Events().OnTutorialStepFinish.Raise(TutorialStep::MoveBlock);
    EXPECT_THAT(game->Buttons(), UnorderedElementsAre());
    Events().OnTutorialStepFinish.Raise(TutorialStep::MakeCombo);
    EXPECT_THAT(game->Buttons(), UnorderedElementsAre("Settings", "Levels", "DROP", "Flip"));
}

TEST_F(InGameScreen, TheReminderShowsFromTheFifthHangingMoveToTheFifteenth) {
    // Four hanging moves are too few and the fifth brings the reminder. A move of a board piece
    // hides it and restarts the count, as the next four show nothing. Ten more make 14 and it
    // shows, and the fifteenth ends it. After that, even five new hanging moves do not bring it
    // back.
    const struct {
        int times;
        bool hanging;
        bool reminds;
    } moves[] = {{4, true, false}, {1, true, true},  {1, false, false}, {4, true, false},
                 {10, true, true}, {1, true, false}, {1, false, false}, {5, true, false}};
    for (const auto& move : moves) {
        Move(move.times, move.hanging);
        EXPECT_EQ(Reminds(), move.reminds) << "step " << &move - moves;
    }
}

TEST_F(InGameScreen, TheReminderEndsForGoodAtFiveHundredPoints) {
    Move(5, true);
    Stats().Score = 500;
    Move(1, true);
    EXPECT_FALSE(Reminds());
    // A fresh start would begin a new count, so the silence after five moves shows that the end
    // was remembered.
    Start();
    Move(5, true);
    EXPECT_FALSE(Reminds());
}

TEST_F(InGameScreen, TheHandPointsAtDropWhenLittleElseIsLeft) {
    // Turning the guide off on each update keeps other hints out of the way. The subscription
    // lasts only as long as this variable.
    const auto noHints = Events().OnUpdate.Subscribe([] { Stats().GuideAvailable = false; });
    const auto handComes = [this](int height, int fewMoves) {
        game->Step();
        Stats().HighestPiecesPos = height;
        Locator().GConfig->FewMoveTapShow = fewMoves;
        Events().OnSpawnNextPieces.Raise(Stats().HangingPieces);
        game->Wait(3.1f);
        return ShowsHand();
    };
    EXPECT_FALSE(handComes(3, 0));
    EXPECT_FALSE(handComes(4, 99));
    EXPECT_TRUE(handComes(3, 99));
    Stats().PauseInput = true;
    game->Step();
    EXPECT_FALSE(ShowsHand());

    Stats().PauseInput = false;
    Locator().BoardMgr->ResetBoard(true);
    // The same height of 4 kept the hand away before. After the reset it comes even so, and with a
    // move limit of 0.
    EXPECT_TRUE(handComes(4, 0));
}

TEST_F(InGameScreen, ASafeAreaEndsBelowTheNotch) {
    options.Platform.Size = {1440, 3360};
    Start();
    game->platform.display.SetSafeArea({{0, 30}, {1440, 3260}});
    SceneObject& area = AddRect(Ui()[ACTION].Object(), "Area");
    area.Add<SafeAreaCanvas>();
    // The area must end 100 below the top of the 3360 high screen, where the safe area ends.
    EXPECT_FLOAT_EQ(UIFrame::Of(area).ScreenBounds().Max.y, 3260);
}

}  // namespace

}  // namespace zorvane
