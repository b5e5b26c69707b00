/*
 * Runs the two lessons of the basic move through one class, with what differs between them held in
 * constant scripts. Showing a lesson resets the board, lays out the script's pieces, keeps the
 * last one as the piece to move and subscribes to the piece events. Those events take the hand
 * away while the player acts and bring it back after a return or a drop in the wrong column. The
 * first clear drops the subscriptions and completes the step.
 */
#include "screens/dormant/lessons/MoveLessons.h"

#include "board/BoardManager.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"

namespace zorvane {
namespace {

using enum CellLayerColor;
using UI = TutorialUI;

// In the order in which they are spawned. The last piece is the one to move.
// clang-format off
constexpr LessonPiece slideBlockBoard[] = {
    {&UI::Lock2x1,  {2, 2},  COLOR1},
    {&UI::Lock2x1,  {2, 1},  COLOR1},
    {&UI::Lock2x1,  {6, 1},  COLOR1},
    {&UI::Block1x1, {0, 0},  COLOR1},
    {&UI::Lock3x1,  {1, 0},  COLOR1},
    {&UI::Lock2x1,  {6, 0},  COLOR1},
    {&UI::Lock2x1,  {0, 15}, COLOR1},
    {&UI::L1Data,   {6, 2},  COLOR2},
};

// The floor row lacks just column 5. Moving the block at {4, 0} there opens column 4, and the
// single block at {4, 15} drops into it, which fills the row.
constexpr LessonPiece hangingBlockBoard[] = {
    {&UI::Lock2x1,  {0, 0},  COLOR1},
    {&UI::Lock2x1,  {2, 0},  COLOR1},
    {&UI::Lock2x1,  {6, 0},  COLOR1},
    {&UI::Lock2x1,  {2, 1},  COLOR1},
    {&UI::Lock2x1,  {5, 15}, COLOR1},
    {&UI::Lock2x1,  {2, 15}, COLOR1},
    {&UI::Block1x1, {4, 15}, COLOR2},
    {&UI::Block1x1, {4, 0},  COLOR2},
};
// clang-format on

const MoveLessonScript slideBlock{
    .Step = TutorialStep::SlideBlock,
    .Board = slideBlockBoard,
    .DropIn = true,
    .HighlightCell = {4, 0},
    .Highlight = &UI::Parts::HighlightL1,
    .Lines = {"Slide to move", "Release to drop the block"},
    .HandTargetX = 5,
    .PacedHand = true,
    .ExpectedColumn = 4,
    .MoveStopsHand = true,
    .IdleTime = 0.75f,
};

// HandTargetX is where the middle of the piece should end up, while ExpectedColumn is its left
// column: 5 plus half a cell gives 5.5.
const MoveLessonScript hangingBlock{
    .Step = TutorialStep::MoveBlock,
    .Board = hangingBlockBoard,
    .DropIn = false,
    .HighlightCell = {5, 0},
    .Highlight = &UI::Parts::Highlight1x1_Yellow,
    .Lines = {"Move a block", "to END a turn."},
    .HandTargetX = 5.5f,
    .PacedHand = false,
    .ExpectedColumn = 5,
    .MoveStopsHand = false,
    .IdleTime = 2,
};

}  // namespace

TutorialSlideBlock::TutorialSlideBlock(TutorialUI& tutUI) : MoveLesson(tutUI, slideBlock) {}

TutorialHangingBlock::TutorialHangingBlock(TutorialUI& tutUI) : MoveLesson(tutUI, hangingBlock) {}

void MoveLesson::ShowTutorial() {
    activateTitle();
    boardMgr_.ResetBoard(false);
    playStats_.IgnoreSpawnPiece = true;
    // back() needs a table with at least one entry.
    piece_ = layOut(script_.Board, script_.DropIn).back();
    showHighlight(script_.HighlightCell, script_.Highlight);
    RefreshUI();
    // Subscribing comes last, so events raised while the board is set up don't reach the handlers.
    subscriptions_.Add(gameE_.OnPreDestroyPiece, this, &MoveLesson::onPreDestroyPiece);
    subscriptions_.Add(gameE_.OnPieceMoved, this, &MoveLesson::onPieceMoved);
    subscriptions_.Add(gameE_.OnPieceDropped, this, &MoveLesson::onPieceDropped);
    subscriptions_.Add(gameE_.OnPieceReturned, this, &MoveLesson::onPieceReturned);
}

void MoveLesson::RefreshUI() {
    showTitle(script_.Lines);
    pointTheWay();
}

void MoveLesson::HideTutorial() {
    fadeTitle();
    tutUI_.Pointer().Hide();
}

void MoveLesson::pointTheWay() {
    point(script_.PacedHand ? paceTo(script_.HandTargetX) : HandPath{.TargetX = script_.HandTargetX});
}

void MoveLesson::onPieceMoved(Piece& /*piece*/) {
    if (script_.MoveStopsHand) {
        tutUI_.Pointer().Hide();
    } else {
        hidePointer();
    }
}

void MoveLesson::onPieceReturned(Piece& /*piece*/) {
    pointTheWay();
}

void MoveLesson::onPieceDropped(Piece& piece, int order) {
    // In the slide lesson a corner let go at column 3 brings the hand back; at column 4 nothing
    // happens here, as the clear is expected to follow.
    if (order == 3 && &piece == piece_.get() && piece.Position().x != script_.ExpectedColumn) pointTheWay();
}

void MoveLesson::onPreDestroyPiece(const PieceDestroyData& /*data*/, float /*delay*/) {
    // This goes first, so that another clear can't complete the step a second time.
    subscriptions_.Clear();
    returnHighlight();
    completeStep(script_.IdleTime);
}

}  // namespace zorvane
