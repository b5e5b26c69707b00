/*
 * Teaches three moves in a row on one fixed board, as a small state machine. Dropping the current
 * target in the right column only sets nextState_; the switch waits for onDoneDropPiece with order
 * 4, where the next target is looked up, brought to the front and made the one piece that may
 * move. After the third move the lesson spawns the first pieces of the real game, asks for a save
 * and lifts its restrictions.
 */
#include "screens/lessons/TutorialMultipleSlide.h"

#include <utility>

#include "board/BoardManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "screens/lessons/LessonLayout.h"
#include "screens/lessons/TutorialUI.h"
#include "screens/widgets/CanvasFadeIn.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "view/Factory.h"
#include "view/Layers.h"
#include "view/displays/BasePieceDisplay.h"
#include "view/sprites/SpriteDisplay.h"

namespace zorvane {
namespace {

using enum CellLayerColor;
using State = TutorialMultipleSlide::State;
using UI = TutorialUI;

constexpr float CoverAlpha = 0.5f;
constexpr float CoverFadeTime = 0.5f;
// The target shares its sorting layer with the highlight, which has order 0, so this value draws
// the piece in front of it.
constexpr int TargetOrder = 100;
/// Once the lesson is over the next ordered one may follow this soon.
constexpr float IdleAfterLesson = 0.75f;

// Built bottom-up, so that every piece lands on what is already there.
constexpr LessonPiece Layout[] = {
    {&UI::Block2x1, {0, 0}, COLOR2}, {&UI::Block2x1, {4, 0}, COLOR1}, {&UI::Block2x1, {6, 0}, COLOR1},
    {&UI::Block3x1, {1, 1}, COLOR1}, {&UI::Block2x1, {5, 1}, COLOR2}, {&UI::Block1x1, {4, 1}, COLOR2},
    {&UI::Block1x1, {7, 1}, COLOR2}, {&UI::Block2x1, {1, 2}, COLOR1}, {&UI::Block2x1, {3, 2}, COLOR1},
    {&UI::L3Data, {4, 2}, COLOR2},   {&UI::L1Data, {1, 3}, COLOR2},   {&UI::Block2x1, {0, 5}, COLOR1},
    {&UI::Block2x1, {3, 4}, COLOR2}, {&UI::Block3x1, {5, 4}, COLOR1}, {&UI::Block2x1, {3, 5}, COLOR2},
    {&UI::Block2x1, {6, 5}, COLOR1}, {&UI::Block2x1, {0, 6}, COLOR2}, {&UI::Block3x1, {4, 6}, COLOR1},
    {&UI::L3Data, {6, 6}, COLOR1},   {&UI::Block2x1, {0, 7}, COLOR1}, {&UI::Block3x1, {2, 7}, COLOR1},
    {&UI::Block1x1, {0, 8}, COLOR1}, {&UI::Block3x1, {1, 8}, COLOR1}, {&UI::Block2x1, {6, 8}, COLOR1},
    {&UI::Block2x1, {2, 9}, COLOR1}, {&UI::Block2x1, {6, 9}, COLOR1}, {&UI::Gum2x2, {2, 10}, COLOR1},
    {&UI::L1Data, {6, 10}, COLOR2},
};
// These two are indexes into Layout, so they must follow any change to the table: 14 is the
// Block2x1 at {3, 5} and 27 is the L1Data at {6, 10}.
constexpr int ThirdTarget = 14;
constexpr int FirstTarget = 27;
/// The second target is whatever lies here once the first move is over.
constexpr Int2 SecondTargetCell{4, 8};

// Spawns are ignored during the lesson, so it hangs this piece itself when the third move begins.
constexpr LessonPiece SecondHanging[] = {{&UI::Block1x2, {0, 14}, COLOR1}};
constexpr LessonPiece FirstSpawn[] = {{&UI::L3Data, {0, 14}, COLOR1}, {&UI::Gum2x2, {2, 14}, COLOR1}};

// What the player sees and has to do in one state. TargetColumn is the left column where the piece
// must land.
struct StateView {
    int TargetColumn;
    const Sprite* UI::Parts::*Highlight;
    Float2 HighlightAt;
    std::string_view Title;
    std::string_view Description;
    Float2 MessageAt;
};

// Indexed by the number of the state, so the entries keep the order of the enum. State::Complete
// has no entry and must not be looked up.
const StateView Views[] = {
    {4, &UI::Parts::HighlightL1, {4, 8}, "Slide to move", "Release to drop the block", {0, 0}},
    {5, &UI::Parts::Highlight1x1_Yellow, {5, 7}, "Move a block", "to END a turn.", {0, -100}},
    {4,
     &UI::Parts::Highlight2x1_Yellow,
     {4, 5},
     "To make Combos",
     "Make way for upper blocks\n to drop into.",
     {0, -100}},
};

const StateView& viewOf(State state) {
    return Views[static_cast<int>(state)];
}

State following(State state) {
    return static_cast<State>(static_cast<int>(state) + 1);
}

}  // namespace

TutorialMultipleSlide::TutorialMultipleSlide(TutorialUI& tutUI) : TutorialBase(tutUI) {}

void TutorialMultipleSlide::ShowTutorial() {
    // Nothing of an earlier try at the lesson may stay in the save, or come back on the first real board.
    boardMgr_.ResetBoard(false);
    gameE_.RequestClearSave.Raise();
    playStats_.Score = 0;
    // Equal states mean that the current move has not been made yet.
    curState_ = nextState_ = State::First;
    playStats_.IgnoreSpawnPiece = true;

    const std::vector<PiecePtr> pieces = LayOutLesson(tutUI_, Layout);
    // The second slot stays empty until targetOf fills it, since that piece is known only after
    // the first move.
    targets_ = {pieces[FirstTarget], nullptr, pieces[ThirdTarget]};
    targets_[0]->Display()->SetSortingLayer(SortingLayers::OverBlock);
    targets_[0]->Display()->SetOrder(TargetOrder);

    SpriteRenderer& cover = tutUI_.UI.BlackCover;
    cover.Object().SetActive(true);
    cover.Tint = Black.WithAlpha(0);
    fadeCover(CoverAlpha);
    playStats_.OnlyMoveThisPiece = targets_[0];
    showHighlight(State::First);

    RefreshUI();
    subscriptions_.Add(gameE_.OnPieceSelected, [this](Piece&) { onPieceSelected(); });
    subscriptions_.Add(gameE_.OnDoneDropPiece, this, &TutorialMultipleSlide::onDoneDropPiece);
    subscriptions_.Add(gameE_.OnPieceMoved, [this](Piece&) { onPieceMoved(); });
    subscriptions_.Add(gameE_.OnPieceDropped, this, &TutorialMultipleSlide::onPieceDropped);
    subscriptions_.Add(gameE_.OnPieceReturned, [this](Piece&) { onPieceReturned(); });
}

void TutorialMultipleSlide::RefreshUI() {
    tutUI_.UI.TitleObject.SetActive(true);
    writeMessage(State::First);
    tutUI_.Pointer().SetArrowSprite(*tutUI_.UI.SecondSpr);
    refreshHandAndArrows();
}

void TutorialMultipleSlide::HideTutorial() {
    tutUI_.Pointer().Hide();
}

// Looks up the second target on first use and keeps it from then on, so it must not be asked for
// State::Second before the board has settled after the first move. The result may be null if the
// cell is empty.
const PiecePtr& TutorialMultipleSlide::targetOf(State state) {
    PiecePtr& target = targets_[static_cast<int>(state)];
    if (!target && state == State::Second) {
        if (const ICellLayer* layer = boardMgr_[SecondTargetCell].GetCellLayer(LayerType::Normal)) {
            if (Piece* piece = layer->GetPiece()) target = piece->shared_from_this();
        }
    }
    return target;
}

void TutorialMultipleSlide::refreshHandAndArrows() {
    if (curState_ == State::Complete) return;
    const StateView& view = viewOf(curState_);
    tutUI_.UI.RootMsg.Local.Position = view.MessageAt;
    const PiecePtr& target = targetOf(curState_);
    // The slot shares ownership, so a piece that has left the board still has a valid pointer here
    // and has to be checked for destruction.
    if (!target || target->IsDestroyed()) return tutUI_.Pointer().Hide();

    const int column = target->Position().x;
    // The hand aims at the middle of the target column, except when the piece has two or more
    // columns to go to the right. From column 6 to 4 the difference is -2, which gives 4.5; from
    // column 2 it would be 2, which gives 4.
    const float towards = view.TargetColumn - column <= 1 ? view.TargetColumn + 0.5f : view.TargetColumn;
    tutUI_.Pointer().Point(
        *target, {.TargetX = towards, .Duration = HandPath::DurationFor(column, view.TargetColumn)});
}

void TutorialMultipleSlide::fadeCover(float alpha) {
    // A fade still running would pull the alpha towards its own goal at the same time.
    blackCoverTween_.Kill();
    blackCoverTween_ = Tweens::Fade(tutUI_.UI.BlackCover, alpha, CoverFadeTime);
}

void TutorialMultipleSlide::returnHighlight() {
    // The pointer is emptied as the sprite goes back, so a second call does nothing and no sprite
    // is returned twice.
    if (hintSpr_) factory_.ReturnSpriteDisplay(*std::exchange(hintSpr_, nullptr));
}

void TutorialMultipleSlide::showHighlight(State state) {
    const StateView& view = viewOf(state);
    returnHighlight();
    hintSpr_ = &factory_.GetSpriteDisplay();
    hintSpr_->Object().SetPosition(view.HighlightAt);
    hintSpr_->SetTexture(tutUI_.UI.*view.Highlight);
    hintSpr_->SetColor(White);
    hintSpr_->SetLayer(SortingLayers::OverBlock);
    hintSpr_->SetOrder(0);
}

void TutorialMultipleSlide::writeMessage(State state) {
    const StateView& view = viewOf(state);
    tutUI_.UI.TitleTxt.SetText(view.Title);
    tutUI_.UI.DescriptionTxt.SetText(view.Description);
    tutUI_.UI.RootMsg.Local.Position = view.MessageAt;
}

// The cover clears while a piece is held, and comes back if the piece is returned or lands in the
// wrong column.
void TutorialMultipleSlide::onPieceSelected() {
    fadeCover(0);
}

void TutorialMultipleSlide::onPieceMoved() {
    tutUI_.Pointer().Hide();
}

void TutorialMultipleSlide::onPieceReturned() {
    refreshHandAndArrows();
    fadeCover(CoverAlpha);
}

// Judges the move but doesn't advance the lesson yet, because the pieces may still be falling. In
// the first state a drop at column 4 sets nextState_ to Second; a drop at column 5 leaves it
// alone, and the hand comes back through onDoneDropPiece.
void TutorialMultipleSlide::onPieceDropped(const Piece& piece, int order) {
    if (order != 3 || curState_ == State::Complete || targetOf(curState_).get() != &piece) return;
    if (piece.Position().x != viewOf(curState_).TargetColumn) return fadeCover(CoverAlpha);
    nextState_ = following(curState_);
    returnHighlight();
}

void TutorialMultipleSlide::onDoneDropPiece(int order) {
    if (order != 4) return;
    if (curState_ != nextState_) {
        // Returns without refreshing the hand, which complete() has just hidden.
        if (nextState_ == State::Complete) return spawnFirstPieces();
        enterNextState();
    }
    refreshHandAndArrows();
}

// Reports the step just finished, not the one that begins: entering Third reports MoveBlock,
// entering Second reports SlideBlock. MakeCombo is left to complete().
void TutorialMultipleSlide::enterNextState() {
    if (nextState_ == State::Third) {
        gameE_.OnCompleteTutorialStep.Raise(TutorialStep::MoveBlock);
        SpawnHanging(tutUI_, SecondHanging);
    } else {
        gameE_.OnCompleteTutorialStep.Raise(TutorialStep::SlideBlock);
    }
    writeMessage(nextState_);

    // This is the first lookup of the second target, made now that the first move is over.
    const PiecePtr& target = targetOf(nextState_);
    if (target && !target->IsDestroyed()) {
        target->Display()->SetSortingLayer(SortingLayers::OverBlock);
        target->Display()->SetOrder(TargetOrder);
    }
    // With no target this becomes null, the same value that complete() sets to end the
    // restriction.
    playStats_.OnlyMoveThisPiece = target;
    showHighlight(nextState_);
    fadeCover(CoverAlpha);
    // Set last, so that the refresh which follows in onDoneDropPiece points at the new target.
    curState_ = nextState_;
}

// Hangs the first two pieces of the real game and records them as the hanging pieces before asking
// for the save.
void TutorialMultipleSlide::spawnFirstPieces() {
    std::vector<PiecePtr> spawned = SpawnHanging(tutUI_, FirstSpawn);
    playStats_.HangingPieces = spawned;
    // Kept at once: a player who leaves now finds the lesson's board and score again.
    for (const PiecePtr& piece : spawned) piece->CreateHangingSave();
    gameE_.RequestSaveGame.Raise();
    playStats_.IgnoreSpawnPieceCount = 1;
    playStats_.TutorialFirst2Row = 1;
    complete();
    gameE_.OnSpawnNextPieces.Raise(spawned);
}

void TutorialMultipleSlide::complete() {
    // From here on no piece event reaches the lesson. The two flags below undo what ShowTutorial
    // and enterNextState set; left as they were, the game would go on ignoring spawns and holding
    // the player to one piece.
    subscriptions_.Clear();
    playStats_.OnlyMoveThisPiece = nullptr;
    playStats_.IgnoreSpawnPiece = false;
    fadeCover(0);
    returnHighlight();

    HideTutorial();
    TutorialUI& tutUI = tutUI_;
    tutUI.CompleteStep(TutorialStep::MakeCombo);
    tutUI.IdleTime = IdleAfterLesson;
    tutUI.ShowLastMessage("Let's play", "Move bottom blocks. \nMake combos. Get highscore.");
}

}  // namespace zorvane
