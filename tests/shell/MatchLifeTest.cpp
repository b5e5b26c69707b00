/*
 * Checks how matches begin, end and follow one another: losing, restarting, going home, changing
 * mode, and what is carried over. The tests arrange a board, raise the requests that the screens
 * would raise, and let the game settle or wait a set time. Calling Start again reopens the game on
 * the same saved data, which separates what is stored from what just sits in memory.
 */
#include "board/LevelManager.h"
#include "engine/render/Camera.h"
#include "screens/stack/UIManager.h"
#include "shell/Game.h"
#include "shell/match/LoseSequence.h"
#include "shell/tuning/PrefabReference.h"
#include "support/MatchTest.h"
#include "view/effects/OutOfMoveFX.h"

namespace zorvane {
namespace {

class MatchLife : public MatchTest {
protected:
    static bool IsOpen(SceneType type) { return Locator().UIMgr->FindScene(type) != nullptr; }

    void Restart() {
        Events().RequestRestartLevel.Raise();
        ASSERT_TRUE(game->Settle());
    }

    // The game settles before the state is checked, so that the request has been carried out. A
    // failed assertion leaves this helper without starting a match, but the calling test goes on.
    void GoHomeAndPlayAgain() {
        Events().RequestStopPlayingAndGoHome.Raise();
        game->Settle();
        ASSERT_EQ(Game::Instance->CurState(), GameState::MAIN_MENU);
        Game::Instance->SwitchState(GameState::ACTION);
    }
};

TEST_F(MatchLife, TheSameSeedGivesTheSameMatch) {
    const auto play = [this](std::uint64_t seed) {
        // Each match gets a copy of the options and an empty data folder, so the seed is all that
        // differs. The game is dropped before the function returns, while its folder still exists.
        Harness::Options fresh = options;
        const TempDir folder;
        fresh.Platform.DataDir = folder.Path();
        fresh.Game.Seed = seed;
        game = std::make_unique<Harness>(fresh);
        for (int turn = 0; turn < 5; ++turn) Drop();
        BoardPicture picture = PictureOfBoard();
        game.reset();
        return picture;
    };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

TEST_F(MatchLife, ALossKeepsTheBestScoreOfItsModeAndForgetsTheBoard) {
    Start();
    Stats().Score = 500;
    Lose();
    // The popup opens between 1.7 and 1.8 seconds after the loss, which leaves time for the lose
    // sequence.
    game->Wait(1.7f);
    EXPECT_FALSE(IsOpen(SceneType::POPUP_GAME_OVER));
    game->Wait(0.1f);
    EXPECT_TRUE(IsOpen(SceneType::POPUP_GAME_OVER));

    Start();
    EXPECT_EQ(Stats().Score, 0);
    // 400 is below the stored 500, so the record must stand, and the Gum record stays 0 as no Gum
    // match was played.
    Stats().Score = 400;
    Lose();
    EXPECT_EQ(Saved().HighScore(), 500);
    EXPECT_EQ(Saved().GumHighScore(), 0);
}

TEST_F(MatchLife, TheOutOfMovesBannerComesWithThePiecesThatAreShakenOff) {
    // Four-block pieces are drawn block by block and stay where they are.
    const auto showsBanner = [this](const BoardPicture& board) {
        Arrange(board);
        Game::Instance->StartRoutine(LoseSequence());
        // Read with no frame in between, so the banner has to be up as soon as the sequence
        // starts. The board without a banner is tried first, since nothing here hides the banner
        // again.
        return Locator().PrefabRef->OutOfMoveFX->Object().IsActive();
    };
    EXPECT_FALSE(showsBanner({"aabb....", "aabb...."}));
    EXPECT_TRUE(showsBanner({"aabb....", "aabb..c."}));
}

TEST_F(MatchLife, ASpawnThatWasStillDueAtQuittingCanLoseTheMatch) {
    // Sixteen rows reach the top, and each leaves its last column empty so that none is full. When
    // the game reopens, the spawn still due finds no room and the match is lost before any input.
    BoardPicture tower(16, "abababa.");
    for (int y = 0; y < 16; y += 2) tower[y] = "bababab.";
    Arrange(tower);
    Start();
    EXPECT_FALSE(Stats().IsPlaying);
}

TEST_F(MatchLife, TheLoseSequenceEndsWithItsMatch) {
    Lose();
    Events().RequestStopPlayingAndGoHome.Raise();
    // Three seconds is well past the 1.8 at which the popup would open, so a sequence that
    // outlived its match would show here. Going home and restarting are tried in turn.
    game->Wait(3);
    EXPECT_FALSE(IsOpen(SceneType::POPUP_GAME_OVER));

    Game::Instance->SwitchState(GameState::ACTION);
    Lose();
    Restart();
    game->Wait(3);
    EXPECT_FALSE(IsOpen(SceneType::POPUP_GAME_OVER));
}

TEST_F(MatchLife, ARestartLeavesNothingOfTheOldBoardInTheSave) {
    Start();
    for (int turn = 0; turn < 3; ++turn) Drop();
    Restart();
    const BoardPicture fresh = PictureOfBoard();
    // The counts must match: a piece of the old board left in the save would make the left side
    // larger.
    EXPECT_EQ(Saved().Pieces.size() + Saved().HangingPieces.size(), Board().Pieces().size());
    Start();
    EXPECT_EQ(PictureOfBoard(), fresh);
}

TEST_F(MatchLife, WhatIsAskedForDuringATurnWaitsForItsEnd) {
    Arrange({"..aa....", "bbb..CCC"}, true);
    std::string story;
    Subscriptions hearing;
    hearing.Add(Events().OnDoneDropPieceTier1,
                [&] { story += fmt::format("turn:{} ", NameOf(Stats().GameMode)); });
    hearing.Add(Events().OnLevelEnd, [&] { story += fmt::format("end:{} ", Stats().Score); });
    hearing.Add(Events().OnSpawnNextPieces,
                [&](auto) { story += fmt::format("spawn:{} ", NameOf(Stats().GameMode)); });

    // Piece a moves from columns 2 and 3 to 3 and 4 and falls into the gap of the bottom row,
    // which clears for 8 points. The new level is asked for in the same moment, yet the story
    // shows the turn finishing in Classic and the match ending with its 8 points before Gum
    // spawns.
    BeginSlide('a', +1);
    Stats().PauseInput = false;
    Events().RequestDropPieces.Raise();
    Events().RequestNewLevel.Raise(GameMode::Gum, GameDifficult::Newbie, GameOption::LockTop);
    game->Settle();
    EXPECT_EQ(story, "turn:Classic end:8 spawn:Gum ");
    EXPECT_FALSE(Stats().PauseInput);

    Start();
    EXPECT_EQ(Stats().GameMode, GameMode::Gum);
}

TEST_F(MatchLife, TheNextMatchIsUprightAndHasNoHammerLeftOver) {
    Arrange({"a......."});
    Stats().GravityTurn = 3;
    Drop();
    Arrange({"a.......", "........"});
    Events().RequestDropPieces.Raise();
    // Holding the pointer lets the test ask whether the hammer was destroyed after its match is
    // gone.
    const PiecePtr hammer = Locator().LevelMgr->BookShatterColorPiece(CellLayerColor::COLOR1);

    GoHomeAndPlayAgain();
    EXPECT_EQ(Locator().GCamera->Object().Local.Rotation, 0);
    EXPECT_TRUE(hammer->IsDestroyed());
    EXPECT_EQ(std::ranges::count(Board().Pieces(), PieceMask::Shatter, &Piece::Mask), 0);
    // A full turn is played in the new match as well, because a turn count left from the old one
    // would not show until a drop.
    Drop();
    EXPECT_EQ(Locator().GCamera->Object().Local.Rotation, 0);
}

TEST_F(MatchLife, DifficultyStepsUpAfterThreeGoodGamesOrOneGreatOne) {
    using enum GameDifficult;
    Start();
    // 999 is too low to count; 1000, 2000 and 2999 are the three good games that lead to
    // ShapeLearner. There 2000, 3999 and 2000 lead to MoreBlocks. 4999 is one more good game at
    // that level, but 5000 steps up at once, and Normal stays as it is after 9000.
    const std::pair<int, GameDifficult> games[] = {
        {999, Newbie},        {1000, Newbie},       {2000, Newbie},     {2999, ShapeLearner},
        {2000, ShapeLearner}, {3999, ShapeLearner}, {2000, MoreBlocks}, {4999, MoreBlocks},
        {5000, Normal},       {9000, Normal},
    };
    for (const auto& [score, difficulty] : games) {
        Stats().Score = score;
        Restart();
        EXPECT_EQ(Stats().GameDifficult, difficulty) << "after " << score;
    }
    Start();
    EXPECT_EQ(Locator().LevelMgr->CurrentLevel()->Name, "ClassicNormal");
}

TEST_F(MatchLife, FourThousandPointsUnlockTheTopForGood) {
    Start();
    EXPECT_TRUE(Stats().HasOption(GameOption::LockTop));
    Stats().Score = 4000;
    // The score is judged when the match ends, so the restart brings the popup and the next match
    // already has the top open.
    Restart();
    EXPECT_TRUE(IsOpen(SceneType::POPUP_UNLOCK));
    EXPECT_FALSE(Stats().HasOption(GameOption::LockTop));

    Start();
    // In a later run the top is still open but the popup does not return.
    EXPECT_FALSE(IsOpen(SceneType::POPUP_UNLOCK));
    EXPECT_FALSE(Stats().HasOption(GameOption::LockTop));
}

}  // namespace
}  // namespace zorvane
