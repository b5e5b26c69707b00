/*
 * Starts the sign-in on the first frame, then passes high scores from the game's event to the
 * helper, which also opens the board for a button.
 */
#include "services/leaderboard/Leaderboard.h"

#include "services/leaderboard/LeaderboardHelper.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"
#include "shell/match/MatchSetup.h"

namespace zorvane {

void Leaderboard::OnFirstFrame() {
    Util::LeaderboardHelper::Authenticate();
    listen(Global::Instance->GameE->OnHighScoreUpdate, [](GameMode mode, int score) {
        // `SendScore` does not read this name; it reports to the configured board.
        Util::LeaderboardHelper::SendScore(score, mode == GameMode::Gum ? "Vobbin_Gum" : "Vobbin_Classic");
    });
}

void LeaderboardBtnHelper::OpenLeaderboard() const {
    Util::LeaderboardHelper::ShowLeaderboard();
}

}  // namespace zorvane
