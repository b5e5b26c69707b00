/*
 * Keeps the running combo, turning each clear into points and praise and ending the combo after a
 * turn without one.
 */
#include "shell/match/ScoreManager.h"

#include <algorithm>
#include <utility>

#include "board/PieceDestroyData.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/match/ComboStreak.h"

namespace zorvane {

ScoreManager::ScoreManager() {
    subscriptions_.Add(gameE_.OnDestroyPiece, this, &ScoreManager::onDestroyPiece);
    subscriptions_.Add(gameE_.OnDoneDropPiece, this, &ScoreManager::onDoneDropPiece);
}

void ScoreManager::onDestroyPiece(const PieceDestroyData& data) {
    clearedThisTurn_ = true;
    comboCount_ += static_cast<int>(data.Elements.size());
    // The combo grows first: from 1, a clear of two elements and 16 blocks scores 3 * 16 = 48.
    const int points = comboCount_ * data.TotalBlocks;
    playStats_.Score = SaturatingAdd(playStats_.Score, points);
    gameE_.OnScoreChange.Raise(points, playStats_.Score);
    gameE_.OnComboStreak.Raise(ComboStreak{std::clamp(comboCount_ - 1, 0, ValueOf(ComboStreak::Impressive))},
                               comboCount_);
}

void ScoreManager::onDoneDropPiece(int order) {
    // Reading the flag lowers it for the next turn; the other orders leave it alone.
    if (order == 4 && !std::exchange(clearedThisTurn_, false)) comboCount_ = 0;
}

}  // namespace zorvane
