/*
 * Checks the leaderboard from a record in the save data to the report in the outbox, the stored
 * file and the screen. Setting a high score is enough to report it; no test calls the leaderboard
 * for that. Starting again reads the stored scores back, which the tests use to look at
 * persistence and damaged files.
 */
#include "services/ServiceTest.h"
#include "services/leaderboard/LeaderboardHelper.h"
#include "shell/save/SaveGameManager.h"

namespace zorvane {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class LeaderboardTest : public ServiceTest {
protected:
    static void SetRecord(GameMode mode, int score) {
        Locator().SaveGameMgr->SavedPack().SaveData.SetHighScore(mode, score);
    }

    /// The texts of the screen, freshly opened.
    Lines Screen() {
        Util::LeaderboardHelper::ShowLeaderboard();
        // Gives the screen time to open before its texts are read.
        game->Wait(0.5f);
        return game->Texts();
    }
};

TEST_F(LeaderboardTest, BothModesReportToOneBoardThatOutlastsTheRun) {
    Start();
    EXPECT_THAT(Screen(), Contains("No scores yet"));
    SetRecord(GameMode::Classic, 1200);
    SetRecord(GameMode::Gum, 3400);
    // One sign-in serves the screen and both reports, and the two modes share one board id.
    EXPECT_THAT(Sent(OutboxKind::Leaderboard), ElementsAre("sign_in", "show id=CgkQwE7PzuYMEBMRCC",
                                                           "report id=CgkQwE7PzuYMEBMRCC score=1200",
                                                           "report id=CgkQwE7PzuYMEBMRCC score=3400"));
    EXPECT_EQ(log.Count("[Android][Leaderboard]Send score result:True"), 2);

    Start();
    const Lines texts = Screen();
    EXPECT_THAT(texts, IsSupersetOf({"3400", "1200", "6 Jan 2026"}));
    // The higher score stands first, though it was reported last.
    EXPECT_LT(std::ranges::find(texts, "3400"), std::ranges::find(texts, "1200"));
    EXPECT_THAT(texts, Not(Contains("No scores yet")));
    game->Back();
    EXPECT_FALSE(IsOpen(SceneType::POPUP_LEADERBOARD));
}

TEST_F(LeaderboardTest, OnlyTheBestStayAndADamagedLineCostsNoOther) {
    Start();
    // Each score beats the one before, so all ten are records. Eight of them stay, 103 to 110.
    for (int score = 101; score <= 110; ++score) SetRecord(GameMode::Classic, score);
    const std::string stored = game->platform.files.Read("leaderboard.txt").value();
    EXPECT_EQ(std::ranges::count(stored, '\n'), Leaderboards::MaxScoresShown);
    // Two bad lines go in front of the good ones: a time at the lowest 64-bit value, and a quote
    // that is not closed. Were the first accepted, 999 would lead the board.
    game->platform.files.Write("leaderboard.txt",
                               "\"CgkQwE7PzuYMEBMRCC\" 999 -9223372036854775808\n\"x\n" + stored);

    Start();
    EXPECT_THAT(Screen(), AllOf(IsSupersetOf({"110", "103"}), Not(Contains("102")), Not(Contains("999"))));
    EXPECT_EQ(log.Count("damaged line"), 2);
}

TEST_F(LeaderboardTest, SignedOutNothingIsReportedAndTheScreenAsksToSignIn) {
    Start();
    // Takes out whatever the start has sent, so that the check below sees only what follows the
    // refusal.
    Sent(OutboxKind::Leaderboard);
    game->platform.leaderboards.Refuses = true;
    SetRecord(GameMode::Classic, 1200);
    Screen();
    EXPECT_THAT(Sent(OutboxKind::Leaderboard), ElementsAre("sign_in"));
    EXPECT_TRUE(log.Has("[Android][Leaderboard]Login failed"));
    EXPECT_FALSE(IsOpen(SceneType::POPUP_LEADERBOARD));
}

}  // namespace
}  // namespace zorvane
