/*
 * Runs a match from its first board to its end. A dropped piece starts the turn sequence, whose
 * callback sets needSpawnNext_; the next idle Update() then spawns pieces, looks for a loss and
 * asks for a save. When several things wait, going home comes before a restart, and a restart
 * before the spawn. The board in saveData_ is wiped when a match is lost, left for home or
 * restarted, so that it can't be resumed.
 */
#include "shell/states/GameStateAction.h"

#include <algorithm>
#include <utility>

#include "board/BoardManager.h"
#include "board/LevelManager.h"
#include "screens/lessons/TutorialProgress.h"
#include "screens/lessons/TutorialUI.h"
#include "screens/stack/UIManager.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/hints/GuideManager.h"
#include "shell/match/LoseSequence.h"
#include "shell/save/SaveGameManager.h"
#include "shell/tuning/PrefabReference.h"

namespace zorvane {

GameStateAction::GameStateAction() : saveData_(Global::Instance->SaveGameMgr->SavedPack().SaveData) {}

// While this holds, Update() does nothing, so a due spawn, a restart or the way home waits.
bool GameStateAction::isBusy() const {
    return playStats_.IsTurnRunning || restarting_.IsRunning();
}

void GameStateAction::OnActive(GameState /*lastState*/) {
    playStats_.IsPlaying = true;
    playStats_.PauseInput = false;
    playStats_.RestartToBegin();
    lastScore_ = 0;
    levelSelector_.emplace();
    uiMgr_.PushScene(SceneType::ACTION);
    gameE_.OnPreLevelStart.Raise();

    boardMgr_.StartBoard(playStats_.BoardWidth, playStats_.BoardHeight);
    loadLevel();
    setUpBoard();
    // Subscribed anew on each activation. OnDeactive() clears the list, or a second match would
    // handle every event twice.
    subscribe();
    gameE_.OnLevelStart.Raise();
    gameE_.OnPostLevelStart.Raise();
    // A save made between a turn and its spawn has had that spawn just now, and it may have been the last.
    checkLose();
}

void GameStateAction::OnDeactive(GameState /*newState*/) {
    losing_.Stop();
    // Without this, a spawn or restart still waiting would run in the next match's first idle
    // Update().
    needSpawnNext_ = pendingRestart_ = false;
    nextLevel_.reset();
    boardMgr_.ResetBoard(true);
    playStats_.HangingPieces.clear();
    turn_.ResetFlip();
    gameE_.OnLevelEnd.Raise();
    levelSelector_.reset();
    uiMgr_.CloseScene(SceneType::ACTION);
    subscriptions_.Clear();
}

void GameStateAction::loadLevel() {
    // Comes first because it may take LockTop out of GameOption, which helps to pick the level
    // below.
    checkUnlockTop();
    levelMgr_.LoadLevel(
        LevelSelector::GetLevel(playStats_.GameMode, playStats_.GameDifficult, playStats_.GameOption));
    saveData_.SetLastPlayedLevel(playStats_.GameMode);
    gameE_.RequestSaveGame.Raise();
}

void GameStateAction::setUpBoard() {
    if (!TutorialProgress::IsCompleteNormalTutorial()) return startFirstLesson();
    // A score above 0 is enough to resume: no pieces with a score of 120 loads the save, no pieces
    // with 0 starts afresh.
    if (saveData_.Pieces.empty() && saveData_.BoardScore <= 0) return layOutFreshBoard();

    playStats_.Score = std::max(saveData_.BoardScore, 0);
    boardMgr_.LoadSave(*Global::Instance->PrefabRef->SavedCollection, saveData_);
    if (playStats_.HangingPieces.empty()) return levelMgr_.SpawnNextPiece();
    Global::Instance->GuideMgr->RestartJob();
}

void GameStateAction::startFirstLesson() {
    // The lesson brings its own board. What a lesson that was left halfway saved must not come back later
    // under the real one, nor count towards its score.
    clearSave();
    playStats_.Score = 0;
    // An overlay from an earlier start goes first, so that two never stack.
    if (tutorial_) tutorial_->Object().Destroy();
    TutorialUI& tutorial = Global::Instance->PrefabRef->Tutorial.Instantiate(*Global::Instance->RootCanvas);
    tutorial_ = tutorial;
    tutorial.Init();
}

void GameStateAction::layOutFreshBoard() {
    clearSave();
    levelMgr_.SpawnStarterPiece(levelMgr_.CurrentLevel()->StartingPieceCount);
    levelMgr_.SpawnNextPiece();
}

void GameStateAction::subscribe() {
    subscriptions_.Add(gameE_.OnPieceDropped, [this](Piece&, int order) { onPieceDropped(order); });
    subscriptions_.Add(gameE_.RequestNewLevel, this, &GameStateAction::ChangeToLevel);
    subscriptions_.Add(gameE_.RequestRestartLevel, this, &GameStateAction::RestartLevel);
    subscriptions_.Add(gameE_.RequestDropPieces, this, &GameStateAction::requestDropPieces);
    subscriptions_.Add(gameE_.RequestClearSave, this, &GameStateAction::clearSave);
    subscriptions_.Add(gameE_.RequestStopPlayingAndGoHome, this,
                       &GameStateAction::requestStopPlayingAndGoHome);
}

// Clears LockTop once GamesOver(4000) is above 0. From then on the preference stands in for that
// test, so the option is cleared on every load, while the popup and the event come only the first
// time.
void GameStateAction::checkUnlockTop() {
    constexpr int pointsToUnlock = 4000;
    Preferences& prefs = *Global::Instance->Prefs;
    const bool wasUnlocked = prefs.GetInt(KEY_SHOW_TUTO_UNLOCK_TOP) == 1;
    if (!wasUnlocked && LevelSelector::GamesOver(pointsToUnlock) <= 0) return;

    playStats_.GameOption = Without(playStats_.GameOption, GameOption::LockTop);
    if (wasUnlocked) return;
    uiMgr_.PushScene(SceneType::POPUP_UNLOCK);
    prefs.SetInt(KEY_SHOW_TUTO_UNLOCK_TOP, 1);
    gameE_.OnFirstTimeUnlockTop.Raise();
}

void GameStateAction::clearSave() {
    saveData_.Board() = {};
}

// Only order 1 counts, and only when nothing is under way or waiting. GravityTurn falls by one for
// each drop accepted here and stops at 0.
void GameStateAction::onPieceDropped(int order) {
    if (order != 1 || !playStats_.IsPlaying || !IsSettled()) return;
    if (playStats_.GravityTurn > 0) --playStats_.GravityTurn;
    turn_.Start();
}

// Starts a turn without a dropped piece, so GravityTurn is not counted down here.
void GameStateAction::requestDropPieces() {
    const bool isFree = IsSettled() && !playStats_.PauseInput && !levelMgr_.SelectedLayer();
    if (isFree && TutorialProgress::IsCompleteNormalTutorial()) turn_.Start();
}

void GameStateAction::Update() {
    if (isBusy()) return;
    // Read and cleared before the branches, so a spawn that loses to a restart or the way home is
    // dropped and can't land on the next board.
    const bool spawnIsDue = std::exchange(needSpawnNext_, false);
    if (playStats_.IsStopingAndGoHome) {
        stopPlayingAndGoHome();
    } else if (pendingRestart_) {
        RestartLevel();
    } else if (spawnIsDue) {
        spawnStep();
    }
}

// With a piece still hanging it ends early: no spawn, no loss check, no save request. TurnNumber
// therefore counts the spawns made here, not the drops.
void GameStateAction::spawnStep() {
    if (std::ranges::any_of(playStats_.HangingPieces, &Piece::IsHanging) || playStats_.IgnoreSpawnPiece)
        return;
    // Each unit skips one due spawn: from 2, two are skipped and the third goes ahead.
    if (playStats_.IgnoreSpawnPieceCount > 0) {
        --playStats_.IgnoreSpawnPieceCount;
        return;
    }
    levelMgr_.SpawnNextPiece();
    checkLose();
    ++playStats_.TurnNumber;
    // exchange() returns the score as it was at the last spawn. With lastScore_ at 100 and Score
    // at 140, 100 differs from 140, so TurnWhichScore goes up and lastScore_ becomes 140.
    if (std::exchange(lastScore_, playStats_.Score) != playStats_.Score) ++playStats_.TurnWhichScore;
    gameE_.RequestSaveGame.Raise();
}

// One invalid piece among the hanging ones is enough to lose. An empty list is no loss, since
// all_of holds for it.
void GameStateAction::checkLose() {
    if (std::ranges::all_of(playStats_.HangingPieces, &Piece::IsValidPiece)) return;
    playStats_.HangingPieces.clear();
    playStats_.IsPlaying = false;
    playStats_.PauseInput = true;

    const GameMode mode = playStats_.GameMode;
    const int score = playStats_.Score;
    // Raised while HighScoreOf() still gives the old record; OnGameOverScore follows once a new
    // one is stored. An equal score sets no record.
    gameE_.OnGameOverScoreBefore.Raise(mode, score);
    if (score > saveData_.HighScoreOf(mode)) {
        saveData_.SetHighScore(mode, score);
        if (mode == GameMode::Classic) playStats_.IsUnlockGumMode = false;
    }
    gameE_.OnGameOverScore.Raise(mode, score);
    gameE_.OnLose.Raise();
    clearSave();
    gameE_.MarkDirtySaveGame.Raise();
    losing_ = Game::Instance->StartRoutine(LoseSequence());
}

// If a turn or restart is running, the flag waits for the first idle Update().
void GameStateAction::requestStopPlayingAndGoHome() {
    playStats_.IsStopingAndGoHome = true;
    if (!isBusy()) stopPlayingAndGoHome();
}

void GameStateAction::stopPlayingAndGoHome() {
    playStats_.IsStopingAndGoHome = playStats_.IsPlaying = false;
    playStats_.PauseInput = true;
    clearSave();
    Game::Instance->SwitchState(GameState::MAIN_MENU);
    gameE_.MarkDirtySaveGame.Raise();
}

void GameStateAction::ChangeToLevel(GameMode mode, GameDifficult difficult, GameOption option) {
    // Kept until restart() takes it, so a second choice made while waiting replaces the first.
    nextLevel_ = {mode, difficult, option};
    RestartLevel();
}

void GameStateAction::RestartLevel() {
    // Update() calls this again for a waiting restart; by then nothing is busy, so the flag clears
    // and the routine starts.
    pendingRestart_ = isBusy();
    if (!pendingRestart_) restarting_ = Game::Instance->StartRoutine(restart());
}

// Spread over frames: the old level's end, the reset, the new level, then its start. restarting_
// keeps isBusy() true meanwhile, so Update() stays out of the half-built board.
Routine GameStateAction::restart() {
    losing_.Stop();
    needSpawnNext_ = false;
    playStats_.PauseInput = true;
    // Empty for a plain restart, which keeps the current mode, difficulty and option.
    if (const std::optional<LevelChoice> level = std::exchange(nextLevel_, std::nullopt)) {
        playStats_.GameMode = level->mode;
        playStats_.GameDifficult = level->difficult;
        playStats_.GameOption = level->option;
    }
    gameE_.OnLevelEnd.Raise();
    co_await NextFrame();

    gameE_.OnPreLevelStart.Raise();
    boardMgr_.ResetBoard(true);
    boardMgr_.StartBoard(playStats_.BoardWidth, playStats_.BoardHeight);
    clearSave();
    lastScore_ = 0;
    playStats_.RestartToBegin();
    turn_.ResetFlip();
    co_await NextFrame();

    loadLevel();
    layOutFreshBoard();
    co_await NextFrame();

    gameE_.OnLevelStart.Raise();
    gameE_.OnPostLevelStart.Raise();
    playStats_.PauseInput = false;
    playStats_.IsPlaying = true;
}

}  // namespace zorvane
