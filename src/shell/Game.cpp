/*
 * Runs one game state at a time and turns frame, pause and focus calls into events on the shared
 * buses. The first frame enters the loading state directly, without putting it on the stack, and
 * InitGameState must fill the other slots before a switch, push or pop leads to them. Those three
 * calls edit the stack of states and leave the change of runner to changeState.
 */
#include "shell/Game.h"

#include <utility>

#include "engine/base/Flags.h"
#include "engine/base/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "services/core/ServiceEvents.h"
#include "shell/GameEvents.h"
#include "shell/states/GameStateAction.h"
#include "shell/states/GameStateLoadingInGame.h"
#include "shell/states/ScreenStates.h"

namespace zorvane {
namespace {

int secondOf(DateTime time) {
    return static_cast<int>(TimeOfDay(time).seconds().count());
}

}  // namespace

Game::Game(SceneObject& object) : Component(object) {
    Instance = Global::Instance->CoreGame = this;
    runnerOf(GameState::LOADINGINGAME) = std::make_unique<GameStateLoadingInGame>(*this);
    // Starting from the current day and second keeps the first Update from taking the zero
    // defaults for a change and raising OnDayPass at launch.
    const DateTime now = Global::Instance->Host->clock.Now();
    lastDay_ = DayOfMonth(now);
    lastSecondTickCall_ = secondOf(now);
}

Game::~Game() {
    Instance = nullptr;
}

std::unique_ptr<GameStateBase>& Game::runnerOf(GameState state) {
    return states_[ValueOf(state)];
}

void Game::InitGameState() {
    runnerOf(GameState::ACTION) = std::make_unique<GameStateAction>();
    runnerOf(GameState::SHOP) = std::make_unique<GameStateShop>();
    runnerOf(GameState::MAIN_MENU) = std::make_unique<GameStateMainMenu>();
}

void Game::ActiveDelayInitialize(int index) {
    if (index < 0 || index >= std::ssize(DelayInitialize)) return Log::Error("Init out of range {}", index);
    // A null entry is skipped without a log line; only an index outside the list is reported.
    if (SceneObject* object = DelayInitialize[index]) object->SetActive(true);
}

void Game::SwitchState(GameState state) {
    // The stack is empty while loading runs, so the first switch only pushes. Later ones replace
    // the top and leave the states beneath it for PopState.
    if (!stateStack_.empty()) stateStack_.pop_back();
    PushState(state);
}

void Game::PushState(GameState state) {
    stateStack_.push_back(state);
    changeState(state);
}

void Game::PopState(GameState state) {
    if (stateStack_.empty() || stateStack_.back() != state) return;
    stateStack_.pop_back();
    if (!stateStack_.empty()) changeState(stateStack_.back());
}

void Game::changeState(GameState newState) {
    Log::Info("Change to state: {}", NameOf(newState));
    // The new state is recorded before either runner is told, so CurState already gives it inside
    // OnDeactive. The old one survives only as the argument to OnActive.
    const GameState lastState = std::exchange(state_, newState);
    // Null only on the first change, when no state has run yet.
    if (stateRunner_) stateRunner_->OnDeactive(newState);
    stateRunner_ = runnerOf(newState).get();
    stateRunner_->OnActive(lastState);
    gameE_.OnChangeGameState.Raise(newState);
}

void Game::OnFirstFrame() {
    changeState(GameState::LOADINGINGAME);
}

void Game::Update() {
    stateRunner_->Update();
    gameE_.OnUpdate.Raise();
    serviceE_.OnUpdate.Raise();

    const DateTime now = Global::Instance->Host->clock.Now();
    // The test is for a difference, not an increase, so day 31 to day 1 counts, as does second 59
    // to 0 below. A frame that lasts three seconds still raises one tick.
    if (const int day = DayOfMonth(now); std::exchange(lastDay_, day) != day) gameE_.OnDayPass.Raise(now);
    if (const int second = secondOf(now); std::exchange(lastSecondTickCall_, second) != second) {
        gameE_.OnSecondTick.Raise();
    }
}

void Game::LateUpdate() {
    gameE_.OnLateUpdate.Raise();
}

void Game::OnPause(bool paused) {
    gameE_.OnApplicationPause.Raise(paused);
}

void Game::OnFocus(bool focused) {
    gameE_.OnApplicationFocus.Raise(focused);
}

}  // namespace zorvane
