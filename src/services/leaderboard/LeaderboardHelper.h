#pragma once

#include <string_view>

/// The game's dealings with the platform's leaderboard.
namespace zorvane::Util::LeaderboardHelper {

void Authenticate();
/// To the one leaderboard, whatever `leaderboardID` says. A score made while signed out is never sent.
void SendScore(int score, std::string_view leaderboardID);
/// Signs in first, if need be.
void ShowLeaderboard();

/// Scores are not read back.
inline int GetScore(std::string_view /*leaderboardID*/) {
    return 0;
}

}  // namespace zorvane::Util::LeaderboardHelper
