#pragma once

#include "shell/hints/Hint.h"
#include "shell/hints/HintDisplay.h"

namespace zorvane {

/// Decides when the player is shown a hint, and which: after a wait that grows with the score, and in the
/// part of the board that the player has been neglecting.
class GuideShowRule {
public:
    /// A piece whose anchor is in this row or above is in the upper area.
    static constexpr int UpperHeight = 12;

    GuideShowRule();

private:
    enum class Area { Lower, Upper };

    void onPieceDropped(const Piece& piece);
    void onPieceSelected(const Piece& piece);
    void onUpdate();
    void updateTimeToWait();
    void dismiss();
    void resetTimer();

    bool showHintIn(Area area);
    template <class Test>
    bool showFirstHint(Test isWanted);
    void show(Hint hint);
    Piece& pieceOf(Hint hint) const;
    static Area areaOf(const Piece& piece);

    const SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
    const BoardManager& boardMgr_ = *Global::Instance->BoardMgr;
    const LevelManager& levelMgr_ = *Global::Instance->LevelMgr;
    const Config& config_ = *Global::Instance->GConfig;

    HintDisplay display_;
    /// Moves in a row in one area: positive in the upper, negative in the lower.
    int consecutive_ = 0;
    float timer_ = 0;
    float timeToWait_ = 0;
    bool activeTimer_ = false;
    bool showUpper_ = false;
    Subscriptions subscriptions_;
};

}  // namespace zorvane
