#pragma once

#include "engine/base/Event.h"
#include "shell/Global.h"

namespace zorvane {

struct PieceDestroyData;

/// Scores each clear: its blocks times the combo. The combo grows with every row, from turn to turn and even
/// from match to match, until a turn clears nothing.
class ScoreManager {
public:
    ScoreManager();

private:
    void onDestroyPiece(const PieceDestroyData& data);
    void onDoneDropPiece(int order);

    GameEvents& gameE_ = *Global::Instance->GameE;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;

    int comboCount_ = 0;
    bool clearedThisTurn_ = false;
    Subscriptions subscriptions_;
};

}  // namespace zorvane
