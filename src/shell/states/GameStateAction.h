#pragma once

#include <optional>

#include "engine/base/Handle.h"
#include "shell/match/LevelSelector.h"
#include "shell/match/ScoreManager.h"
#include "shell/match/TurnSequence.h"
#include "shell/states/GameState.h"

namespace zorvane {

class PlayerSaveData;
class TutorialUI;

/// The match: it starts one, fresh or from the save, brings new pieces after every turn, and ends it in a
/// loss, a restart or the way home. One thing happens at a time: what is asked for during a turn waits for
/// its end.
class GameStateAction : public GameStateBase {
public:
    static constexpr std::string_view KEY_SHOW_TUTO_UNLOCK_TOP = "KEY_SHOW_TUTO_UNLOCK_TOP";

    GameStateAction();

    void OnActive(GameState lastState) override;
    void OnDeactive(GameState newState) override;
    void Update() override;

    void RestartLevel();
    void ChangeToLevel(GameMode mode, GameDifficult difficult, GameOption option);
    /// No turn or restart is under way or waiting, and the last turn has had its spawn.
    bool IsSettled() const { return !isBusy() && !needSpawnNext_ && !pendingRestart_; }

private:
    struct LevelChoice {
        GameMode mode;
        GameDifficult difficult;
        GameOption option;
    };

    bool isBusy() const;
    void loadLevel();
    void setUpBoard();
    void startFirstLesson();
    void layOutFreshBoard();
    void subscribe();
    void checkUnlockTop();
    void clearSave();

    void onPieceDropped(int order);
    void requestDropPieces();
    void spawnStep();
    void checkLose();

    void requestStopPlayingAndGoHome();
    void stopPlayingAndGoHome();
    Routine restart();

    GameEvents& gameE_ = *Global::Instance->GameE;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
    BoardManager& boardMgr_ = *Global::Instance->BoardMgr;
    LevelManager& levelMgr_ = *Global::Instance->LevelMgr;
    UIManager& uiMgr_ = *Global::Instance->UIMgr;
    PlayerSaveData& saveData_;

    ScoreManager scoreHelper_;
    TurnSequence turn_{[this] { needSpawnNext_ = true; }};
    std::optional<LevelSelector> levelSelector_;
    std::optional<LevelChoice> nextLevel_;
    RoutineHandle restarting_;
    RoutineHandle losing_;
    Handle<TutorialUI> tutorial_;
    bool needSpawnNext_ = false;
    bool pendingRestart_ = false;
    int lastScore_ = 0;
    Subscriptions subscriptions_;
};

}  // namespace zorvane
