#include "screens/dormant/lessons/TutorialColorMatch.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/Config.h"
#include "view/effects/FXConfig.h"

namespace zorvane {
namespace {

using enum CellLayerColor;
using UI = TutorialUI;

// In the order in which they are spawned. The row of the piece to move fills up, all of one colour, when
// the lock at the top falls into it. The last piece is the one to move.
// clang-format off
constexpr LessonPiece colorMatchBoard[] = {
    {&UI::Block2x1, {0, 0},  COLOR2},
    {&UI::Block3x1, {2, 0},  COLOR1},
    {&UI::Lock2x1,  {5, 0},  COLOR2},
    {&UI::L2Data,   {1, 1},  COLOR1},
    {&UI::Block1x2, {3, 1},  COLOR2},
    {&UI::L2Data,   {4, 1},  COLOR1},
    {&UI::Block2x1, {6, 1},  COLOR2},
    {&UI::L2Data,   {0, 2},  COLOR2},
    {&UI::Block1x2, {6, 2},  COLOR1},
    {&UI::Block1x2, {7, 2},  COLOR1},
    {&UI::Block1x2, {0, 3},  COLOR1},
    {&UI::L4Data,   {5, 3},  COLOR1},
    {&UI::Lock2x1,  {3, 3},  COLOR2},
    {&UI::Lock3x1,  {2, 4},  COLOR2},
    {&UI::Block1x2, {7, 4},  COLOR2},
    {&UI::Lock2x1,  {5, 5},  COLOR2},
    {&UI::Lock3x1,  {0, 15}, COLOR2},
    {&UI::Block2x1, {0, 5},  COLOR2},
};
// clang-format on

/// Where the hammer that the row brings is placed.
constexpr int hammerColumn = 5;

}  // namespace

void TutorialColorMatch::ShowTutorial() {
    start(setUp());
}

Routine TutorialColorMatch::setUp() {
    co_await Seconds(tutUI_.GConfig().TutorialDelayTime);
    boardMgr_.ResetBoard(false);
    playStats_.IgnoreSpawnPiece = true;
    playStats_.BookColorShatterPosition = hammerColumn;
    piece_ = layOut(colorMatchBoard, true).back();
    closeBtn_ = tutUI_.OnPopupTutorialCloseBtn.Subscribe(this, &TutorialColorMatch::onCloseBtn);
    RefreshUI();
    tutUI_.OnActiveDynamicStep.Raise(*this);
    subscriptions_.Add(gameE_.OnSpawnNextPieces, this, &TutorialColorMatch::onSpawnNextPieces);
    subscriptions_.Add(gameE_.OnPreDestroyPiece, [this](const PieceDestroyData&, float) { complete(); });
    subscriptions_.Add(gameE_.OnPieceReturned, [this](Piece&) { pointTheWay(); });
    subscriptions_.Add(gameE_.OnDoneDropPiece, this, &TutorialColorMatch::onDoneDropPiece);
    subscriptions_.Add(gameE_.OnPieceMoved, [this](Piece&) { hidePointer(); });

    // The popup explains the lesson once the pieces have fallen into place.
    co_await Seconds(tutUI_.GFXConfig().DelayDropPiece);
    showHighlight({3, 5}, &UI::Parts::Highlight2x1_Yellow);
    tutUI_.UI.ColorMatchPopup.SetActive(true);
}

void TutorialColorMatch::HideTutorial() {
    playStats_.IgnoreSpawnPiece = false;
    playStats_.RequestNumberOfPieceSpawn = 1;
    tutUI_.Pointer().StopHand();
}

void TutorialColorMatch::pointTheWay() {
    point(paceTo(4));
}

void TutorialColorMatch::onCloseBtn() {
    pointTheWay();
    closeBtn_.Reset();
}

void TutorialColorMatch::onSpawnNextPieces(std::span<const std::shared_ptr<Piece>> pieces) {
    if (std::ranges::any_of(pieces, [](const auto& piece) { return piece->Is(PieceMask::Shatter); }))
        complete();
}

void TutorialColorMatch::onDoneDropPiece(int order) {
    if (order == 4) pointTheWay();
}

void TutorialColorMatch::complete() {
    subscriptions_.Clear();
    returnHighlight();
    HideTutorial();
    // The overlay forgets the lesson in this call.
    tutUI_.CompleteDynamicStep(Step());
}

}  // namespace zorvane
