/*
 * Drives the screen of a running match. While the screen is active it listens to game events
 * through subscriptions that OnActiveLogic makes and OnDeactiveLogic drops, so they are renewed
 * each time a popup has covered it. Two hints are kept apart: the hanging reminder is counted in
 * moves by onPieceDropped, while the hand at the drop button is requested when pieces spawn and
 * then timed in Update.
 */
#include "screens/menus/ActionScene.h"

#include <algorithm>
#include <utility>

#include "board/BoardManager.h"
#include "board/pieces/Piece.h"
#include "engine/ui/Image.h"
#include "screens/lessons/TutorialProgress.h"
#include "screens/menus/ModeBackground.h"
#include "screens/stack/UIManager.h"
#include "shell/GameEvents.h"
#include "shell/tuning/Config.h"

namespace zorvane {
namespace {

/// The reminder comes after so many moves of hanging pieces in a row, and gives up after so many more.
constexpr int TurningHangMoveShow = 5;
// Added to the limit above, not counted from zero: the reminder gives up at 5 + 10 = 15 moves.
constexpr int TurnHangingMoveDisable = 10;
/// A player who has scored this much never sees it again.
constexpr int NewbieScore = 500;

}  // namespace

void ActionScene::ChangeState(State newState, bool force) {
    if (newState == state_ && !force) return;
    // The exchange stores the new state before the event is raised, so a listener that asks
    // CurrentState gets the new one and learns the old one from the first argument.
    gameE_.OnChangeActionState.Raise(std::exchange(state_, newState), newState);
}

void ActionScene::Show(const SceneInfo& info) {
    SceneBase::Show(info);
    parts_.HandTapDrop.SetActive(false);
    Global::Instance->PrefabRef->GameBoard->SetActive(true);
}

void ActionScene::Close() {
    SceneBase::Close();
    Global::Instance->PrefabRef->GameBoard->SetActive(false);
    // One that was opened in a match's last moments would turn up underneath the next match.
    for (const SceneType popup :
         {SceneType::POPUP_YESNO, SceneType::POPUP_FEEDBACK, SceneType::POPUP_LEADERBOARD,
          SceneType::POPUP_SETTING, SceneType::POPUP_LEVEL_SELECT}) {
        uiMgr_.CloseScene(popup);
    }
}

void ActionScene::OnActiveLogic() {
    // The mode may have changed, or the lesson ended, while a popup covered the screen.
    showMode();
    const bool isTaught = TutorialProgress::IsCompleteNormalTutorial();
    showButtons(isTaught);
    // Needed only while the buttons are hidden; onTutorialStepFinish shows them and then drops
    // this subscription.
    if (!isTaught)
        tutorialStepFinish_ = gameE_.OnTutorialStepFinish.Subscribe(this, &ActionScene::onTutorialStepFinish);

    // The stored 1 is written by onPieceDropped once the score is high enough. From then on drops
    // are not even listened to.
    if (prefs_.GetInt(KEY_SHOW_REMINDER_MOVE) != 1) {
        needShowReminder_ = true;
        turnHangingCounter_ = 0;
        pieceDropped_ = gameE_.OnPieceDropped.Subscribe(this, &ActionScene::onPieceDropped);
    }
    levelStart_ = gameE_.OnLevelStart.Subscribe(this, &ActionScene::onLevelStart);
    spawnNextPieces_ = gameE_.OnSpawnNextPieces.Subscribe([this](auto /*pieces*/) { onSpawnNextPieces(); });
}

void ActionScene::OnDeactiveLogic() {
    for (Subscription* subscription :
         {&tutorialStepFinish_, &pieceDropped_, &levelStart_, &spawnNextPieces_}) {
        subscription->Reset();
    }
}

void ActionScene::OnDropBtnTap() {
    gameE_.OnPressButtonToDrop.Raise();
}

void ActionScene::OnRequestDrop() {
    if (!playStats_.PauseInput) gameE_.RequestDropPieces.Raise();
}

void ActionScene::OnSettingBtnTap() {
    uiMgr_.PushScene(SceneType::POPUP_SETTING);
}

void ActionScene::OnLevelPress() {
    uiMgr_.PushScene(SceneType::POPUP_LEVEL_SELECT);
}

void ActionScene::OnRequestFlip() {
    playStats_.GravityTurn = 3;
}

void ActionScene::showMode() {
    ShowModeBackground();
    parts_.HighScoreIcon.Picture = playStats_.GameMode == GameMode::Gum ? &parts_.BlueCup : &parts_.YellowCup;
}

void ActionScene::showButtons(bool shown) {
    parts_.DropButton.SetActive(shown);
    parts_.Setting.SetActive(shown);
}

void ActionScene::onLevelStart() {
    turnHangingCounter_ = 0;
    needShowReminder_ = prefs_.GetInt(KEY_SHOW_REMINDER_MOVE) == 0;
    parts_.ReminderHanging.SetActive(false);
    gameE_.OnLevelStartMode.Raise(playStats_.GameMode);
    showMode();
}

void ActionScene::onTutorialStepFinish(TutorialStep step) {
    // Steps compare by their bit value, so those below 4 leave the buttons hidden.
    if (step < TutorialStep::Normal) return;
    showButtons(true);
    tutorialStepFinish_.Reset();
}

void ActionScene::onPieceDropped(const Piece& piece, int order) {
    if (order != 3) return;
    if (playStats_.Score >= NewbieScore) {
        prefs_.SetInt(KEY_SHOW_REMINDER_MOVE, 1);
        needShowReminder_ = false;
        pieceDropped_.Reset();
    } else if (needShowReminder_) {
        // Compares addresses, so it must be this very piece that was hanging, not one like it.
        const bool wasHanging = std::ranges::any_of(
            playStats_.HangingPieces, [&](const auto& hanging) { return hanging.get() == &piece; });
        // One move of a piece that was not hanging sets the count back to 0. In an unbroken run,
        // moves 1 to 4 return early, moves 5 to 14 show the reminder, and move 15 clears
        // needShowReminder_ and hides it until a level starts or the screen becomes active again.
        turnHangingCounter_ = wasHanging ? turnHangingCounter_ + 1 : 0;
        needShowReminder_ = turnHangingCounter_ < TurningHangMoveShow + TurnHangingMoveDisable;
        // Its count starts over after a popup, but a reminder that is up stays up.
        if (wasHanging && turnHangingCounter_ < TurningHangMoveShow) return;
    }
    parts_.ReminderHanging.SetActive(needShowReminder_ && turnHangingCounter_ >= TurningHangMoveShow);
}

void ActionScene::onSpawnNextPieces() {
    // Each spawn restarts the wait and decides afresh whether the hand is wanted; moves made in
    // between do not change that decision.
    requestShowHandTime_ = 0;
    requestShowHand_ = !playStats_.GuideAvailable && hasFewMoves();
}

bool ActionScene::hasFewMoves() const {
    const bool isStackLow = playStats_.HighestPiecesPos <= config_.FewMoveTapHeight;
    const int few = isStackLow ? config_.FewMoveTapShow : 0;
    int movable = 0;
    for (const auto& piece : Global::Instance->BoardMgr->Pieces()) {
        // Stops at the first piece over the limit. With few at 2, the third movable piece gives
        // false; with few at 0, as on a high stack, a single one does. An empty board counts as
        // having few moves.
        if (!piece->IsHanging() && piece->CanMove() && ++movable > few) return false;
    }
    return true;
}

void ActionScene::Update() {
    if (playStats_.PauseInput || !requestShowHand_ || playStats_.GuideAvailable) {
        // Hides the hand but keeps the time gathered so far, so after a pause the wait goes on
        // from where it stopped.
        return parts_.HandTapDrop.SetActive(false);
    }
    requestShowHandTime_ += deltaTime();
    if (requestShowHandTime_ >= config_.ShowHandTime) parts_.HandTapDrop.SetActive(true);
}

}  // namespace zorvane
