/*
 * Runs a two-part lesson on combos, first on a board laid out from a table, then with one more
 * piece added without a reset. Both parts subscribe to the game's events and point the way; a move
 * hides the pointer, and a returned piece brings it back. The first part notes that a piece is
 * being destroyed and waits for a drop event to finish, whereas the second finishes on the
 * destruction itself. Both clear their subscriptions before completeStep, after which the lesson
 * must not be touched.
 */
#include "screens/dormant/lessons/ComboLessons.h"

#include "board/BoardManager.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/Config.h"
#include "view/effects/FXConfig.h"

namespace zorvane {
namespace {

using enum CellLayerColor;
using UI = TutorialUI;

// In the order in which they are spawned. The last piece is the one to move.
// clang-format off
constexpr LessonPiece anyRow1Board[] = {
    {&UI::Block2x1, {0, 0},  COLOR1},
    {&UI::Lock2x1,  {2, 0},  COLOR1},
    {&UI::Lock2x1,  {5, 0},  COLOR1},
    {&UI::L3Data,   {0, 1},  COLOR1},
    {&UI::Lock2x1,  {2, 1},  COLOR1},
    {&UI::Lock2x1,  {5, 1},  COLOR1},
    {&UI::L3Data,   {6, 1},  COLOR1},
    {&UI::Block1x2, {0, 3},  COLOR1},
    {&UI::Lock2x1,  {2, 3},  COLOR1},
    {&UI::Lock2x1,  {6, 3},  COLOR1},
    {&UI::Block2x1, {1, 4},  COLOR1},
    {&UI::Lock2x1,  {3, 4},  COLOR1},
    {&UI::Lock2x1,  {2, 15}, COLOR1},
    {&UI::L4Data,   {4, 14}, COLOR2},
    {&UI::L3Data,   {6, 14}, COLOR1},
    {&UI::L2Data,   {3, 2},  COLOR2},
};
// clang-format on

constexpr LessonPiece anyRow2Piece[] = {{&UI::L4Data, {1, 14}, COLOR2}};

constexpr LessonTitle anyRow1Lines{"To make Combos", "Move the BOTTOM blocks first"};
constexpr LessonTitle anyRow2Lines{"Making Combo", "by moving the top block in"};

/// The second part waits for the piece to stand over this column.
constexpr int anyRow2Column = 3;

}  // namespace

void TutorialBlockAnyRow1::ShowTutorial() {
    isCompleted_ = false;
    activateTitle();
    boardMgr_.ResetBoard(false);
    playStats_.IgnoreSpawnPiece = true;
    piece_ = layOut(anyRow1Board, true).back();
    start(showTheWay());
    RefreshUI();
    subscriptions_.Add(gameE_.OnDoneDropPiece, this, &TutorialBlockAnyRow1::onDoneDropPiece);
    subscriptions_.Add(gameE_.OnPreDestroyPiece, this, &TutorialBlockAnyRow1::onPreDestroyPiece);
    subscriptions_.Add(gameE_.OnPieceMoved, [this](Piece&) { hidePointer(); });
    subscriptions_.Add(gameE_.OnPieceReturned, [this](Piece&) { pointTheWay(); });
}

Routine TutorialBlockAnyRow1::showTheWay() {
    // The pieces are still falling into place.
    co_await Seconds(tutUI_.GFXConfig().DelayDropPiece);
    showHighlight({4, 2}, &UI::Parts::HighlightL2_Yellow);
    pointTheWay();
}

void TutorialBlockAnyRow1::RefreshUI() {
    showTitle(anyRow1Lines);
}

void TutorialBlockAnyRow1::HideTutorial() {
    tutUI_.Pointer().HideArrows();
    tutUI_.Pointer().StopHand();
}

void TutorialBlockAnyRow1::pointTheWay() {
    point({.TargetX = 5.25f, .Duration = 1, .StartOffsetX = -0.25f});
}

void TutorialBlockAnyRow1::onPreDestroyPiece(const PieceDestroyData& /*data*/, float /*delay*/) {
    fadeTitle();
    // The lesson does not end here: the flag lets the next drop event of order 4 do that.
    isCompleted_ = true;
    returnHighlight();
}

void TutorialBlockAnyRow1::onDoneDropPiece(int order) {
    if (order != 4) return;
    // Nothing has been destroyed yet, so the way is shown again and the lesson goes on.
    if (!isCompleted_) return pointTheWay();
    subscriptions_.Clear();
    completeStep(tutUI_.GConfig().TutorialDelayTime);
}

void TutorialBlockAnyRow2::ShowTutorial() {
    activateTitle();
    playStats_.IgnoreSpawnPiece = true;
    // The piece is placed without falling in, so the highlight and the pointer follow at once,
    // with no wait like the one in showTheWay.
    piece_ = layOut(anyRow2Piece, false).back();
    showHighlight({3, 2}, &UI::Parts::HighlightL4_Yellow);
    RefreshUI();
    subscriptions_.Add(gameE_.OnPreDestroyPiece, this, &TutorialBlockAnyRow2::onPreDestroyPiece);
    subscriptions_.Add(gameE_.OnPieceMoved, [this](Piece&) { hidePointer(); });
    subscriptions_.Add(gameE_.OnPieceReturned, [this](Piece&) { pointTheWay(); });
    subscriptions_.Add(gameE_.OnDoneDropPiece, this, &TutorialBlockAnyRow2::onDoneDropPiece);
}

void TutorialBlockAnyRow2::RefreshUI() {
    showTitle(anyRow2Lines);
    pointTheWay();
}

void TutorialBlockAnyRow2::HideTutorial() {
    fadeTitle();
    tutUI_.Pointer().Hide();
}

void TutorialBlockAnyRow2::pointTheWay() {
    // The pace depends on where the piece stands: with its middle at x 3 the hand takes 0.8
    // seconds to reach 4.
    point(paceTo(4));
}

void TutorialBlockAnyRow2::onPreDestroyPiece(const PieceDestroyData& /*data*/, float /*delay*/) {
    returnHighlight();
    // Unsubscribing first keeps a further destruction from completing the step twice.
    subscriptions_.Clear();
    completeStep(2.5f);
}

void TutorialBlockAnyRow2::onDoneDropPiece(int order) {
    // Once the piece stands at x 3 there is no more to point at, so the pointer is left as it is.
    if (order == 4 && piece_->Position().x != anyRow2Column) pointTheWay();
}

}  // namespace zorvane
