#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "shell/Global.h"
#include "shell/states/GameState.h"

namespace zorvane {

/// The root object: it runs the game's states, passes the frame and the clock on to the event bus, and hosts
/// the routines that must go on whatever the screens do.
class Game : public Component {
public:
    static inline Game* Instance = nullptr;

    explicit Game(SceneObject& object);
    ~Game() override;

    /// Objects that stay inactive until start-up is ready for them: the first before the screens are set up,
    /// the others just before the match begins.
    std::vector<SceneObject*> DelayInitialize;

    GameState CurState() const { return state_; }
    GameStateBase* StateRunner() const { return stateRunner_; }

    void SwitchState(GameState state);
    void PushState(GameState state);
    /// Only when `state` is the one on top.
    void PopState(GameState state);

    /// Adds the states that need the managers.
    void InitGameState();
    void ActiveDelayInitialize(int index);

    RoutineHandle StartRoutine(Routine routine) { return Object().StartRoutine(std::move(routine)); }

private:
    void OnFirstFrame() override;
    void Update() override;
    void LateUpdate() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    void changeState(GameState newState);
    std::unique_ptr<GameStateBase>& runnerOf(GameState state);

    GameEvents& gameE_ = *Global::Instance->GameE;
    ServiceEvents& serviceE_ = *Global::Instance->ServiceE;
    std::array<std::unique_ptr<GameStateBase>, 4> states_;
    std::vector<GameState> stateStack_;
    GameStateBase* stateRunner_ = nullptr;
    GameState state_ = GameState::LOADINGINGAME;
    int lastDay_ = 0;
    int lastSecondTickCall_ = 0;
};

}  // namespace zorvane
