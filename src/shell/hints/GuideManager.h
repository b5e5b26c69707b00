#pragma once

#include <optional>

#include "engine/routines/Worker.h"
#include "shell/hints/GuideBuffers.h"
#include "shell/hints/GuideShowRule.h"

namespace zorvane {

/// Runs the hint search on a worker thread after every spawn, and publishes its list on the blackboard for as
/// long as the board stays as the search saw it.
class GuideManager {
public:
    GuideManager();

    void Init();
    /// The board has been emptied, and has this size.
    void SetBoard(int width, int height);
    void RestartJob();
    /// Withdraws the list. The search starts again once the board is at rest, with or without a spawn.
    void OnBoardChange();

    /// Copies the board into `buffers`, and gives each piece its `Index`.
    static void TakeSnapshot(const BoardManager& board, GuideBuffers& buffers);

private:
    enum class State { Idle, Searching, Published, Outdated };

    void onUpdate();
    void publish();
    void withdraw(State next);

    GameEvents& gameE_ = *Global::Instance->GameE;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
    const BoardManager& boardMgr_ = *Global::Instance->BoardMgr;

    State state_ = State::Idle;
    GuideBuffers buffers_;
    Worker worker_;  ///< After the buffers, so that it stops before they go.
    std::optional<GuideShowRule> showRule_;
    Subscriptions subscriptions_;
};

}  // namespace zorvane
