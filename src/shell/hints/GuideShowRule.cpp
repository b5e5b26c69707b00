/*
 * Decides when a published hint goes on display, and which one. The end of a drop starts a timer
 * whose length grows with the score; when it runs out, onUpdate picks a hint from the upper or
 * lower part of the board, depending on where the last pieces were dropped. Selecting a piece can
 * bring up its hint sooner. Showing or dismissing a hint stops the timer until the next drop is
 * done.
 */
#include "shell/hints/GuideShowRule.h"

#include <algorithm>
#include <utility>

#include "board/BoardManager.h"
#include "board/LevelManager.h"
#include "engine/scene/Scene.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/Config.h"

namespace zorvane {
namespace {

/// 5 seconds from 501 points, 15 from 1001, 35 from 2000, 65 from 3000, and so on.
float secondsToWait(int score, float starterTime) {
    if (score <= 500) return starterTime;
    // Whole thousands only, so 1999 counts as 1 and waits 5 + 5 * 1 * 2 = 15 seconds.
    const auto thousands = static_cast<float>(score > 1000 ? score / 1000 : 0);
    return 5 + 5 * thousands * (thousands + 1);
}

}  // namespace

GuideShowRule::GuideShowRule() {
    GameEvents& gameE = *Global::Instance->GameE;
    subscriptions_.Add(gameE.OnPieceDropped, [this](Piece& piece, int order) {
        if (order == 0) onPieceDropped(piece);
    });
    subscriptions_.Add(gameE.OnDoneDropPiece, [this](int order) {
        if (order == 4) updateTimeToWait();
    });
    subscriptions_.Add(gameE.RequestDropPieces, this, &GuideShowRule::dismiss);
    subscriptions_.Add(gameE.OnUpdate, this, &GuideShowRule::onUpdate);
    subscriptions_.Add(gameE.OnPieceSelected, this, &GuideShowRule::onPieceSelected);
    subscriptions_.Add(gameE.OnPieceReturned, [this](Piece&) { display_.ShowAgain(); });
    subscriptions_.Add(gameE.OnLevelEnd, &display_, &HintDisplay::Remove);
}

void GuideShowRule::onPieceDropped(const Piece& piece) {
    dismiss();
    // Positive counts upper drops in a row, negative lower ones; a change of side starts over, so
    // 3 followed by a lower drop gives -1.
    consecutive_ =
        areaOf(piece) == Area::Upper ? std::max(consecutive_, 0) + 1 : std::min(consecutive_, 0) - 1;
}

void GuideShowRule::onPieceSelected(const Piece& piece) {
    // A beginner is told about any piece at a touch; the others only once a hint is on display.
    const bool isBeginner = playStats_.GameDifficult == GameDifficult::Newbie;
    if (!(isBeginner ? playStats_.GuideAvailable : display_.IsShowing())) return;
    // Hidden rather than removed, so that ShowAgain can bring the hint back when the piece is
    // returned.
    if (!showFirstHint([&](const Piece& hinted) { return &hinted == &piece; })) display_.Hide();
}

void GuideShowRule::onUpdate() {
    if (display_.HasLostItsPiece()) display_.Remove();
    if (!playStats_.IsPlaying) activeTimer_ = false;
    if (!activeTimer_ || levelMgr_.SelectedLayer()) return;
    timer_ += Game::Instance->GetScene().Time.Delta;
    // The timer may run out before a list is there; the hint then waits for an update that has
    // one.
    if (timer_ < timeToWait_ || !playStats_.GuideAvailable) return;

    if (playStats_.HasOption(GameOption::LockTop)) {
        showHintIn(Area::Lower);
    } else if (std::exchange(showUpper_, false)) {
        // The flag is spent by this one try; if neither area has a hint, the next update begins
        // with the lower one.
        if (!showHintIn(Area::Upper)) showHintIn(Area::Lower);
    } else {
        if (!showHintIn(Area::Lower)) showHintIn(Area::Upper);
    }
}

void GuideShowRule::updateTimeToWait() {
    activeTimer_ = true;
    timeToWait_ = secondsToWait(playStats_.Score, config_.StarterHintTime);
    // With HintRequireMove at 3, three lower drops in a row reach -3 and put the upper area first.
    showUpper_ = consecutive_ <= -config_.HintRequireMove;
}

void GuideShowRule::dismiss() {
    display_.Remove();
    resetTimer();
}

void GuideShowRule::resetTimer() {
    timer_ = 0;
    activeTimer_ = false;
}

/// In the lower area the search's best hint goes before the others.
bool GuideShowRule::showHintIn(Area area) {
    // Best holds a slot, not a hint, and is -1 when nothing was found, so GuideAvailable must be
    // checked before the call.
    const Hint best = Hint::FromCode(playStats_.GuideList[playStats_.GuideList[HintSlot::Best]]);
    if (area == Area::Lower && areaOf(pieceOf(best)) == area) {
        show(best);
        return true;
    }
    return showFirstHint([area](const Piece& piece) { return areaOf(piece) == area; });
}

template <class Test>
bool GuideShowRule::showFirstHint(Test isWanted) {
    for (int slot = HintSlot::First; slot <= playStats_.GuideListLen; ++slot) {
        const Hint hint = Hint::FromCode(playStats_.GuideList[slot]);
        if (!isWanted(pieceOf(hint))) continue;
        show(hint);
        return true;
    }
    return false;
}

void GuideShowRule::show(Hint hint) {
    display_.Show(pieceOf(hint), {hint.ToColumn, hint.ToRow});
    resetTimer();
}

Piece& GuideShowRule::pieceOf(Hint hint) const {
    // The index is the piece's place in Pieces() when the snapshot was taken, so the list must
    // belong to the board as it is now.
    return *boardMgr_.Pieces()[hint.PieceIndex];
}

GuideShowRule::Area GuideShowRule::areaOf(const Piece& piece) {
    return piece.Position().y < UpperHeight ? Area::Lower : Area::Upper;
}

}  // namespace zorvane
