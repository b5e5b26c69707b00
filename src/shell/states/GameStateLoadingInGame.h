#pragma once

#include <memory>
#include <vector>

#include "shell/states/GameState.h"

namespace zorvane {

class Game;

/// Start-up: makes the managers, which it then owns, sets them up and hands over to the match.
class GameStateLoadingInGame : public GameStateBase {
public:
    static constexpr int MAX_ORDER_GAME_READY = 3;
    /// While above 0, the hand-over waits.
    static inline int WaitingForLoading = 0;

    explicit GameStateLoadingInGame(Game& game);
    ~GameStateLoadingInGame() override;

    void OnActive(GameState lastState) override;
    void Update() override;

private:
    template <class Manager, class... Args>
    Manager* create(Args&&... args);
    void createManagers();
    void initManagers();

    Game& game_;
    std::vector<std::shared_ptr<void>> managers_;
    bool isLoaded_ = false;
};

}  // namespace zorvane
