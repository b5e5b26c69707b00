#pragma once

#include <functional>

#include "engine/routines/Routine.h"
#include "shell/Global.h"

namespace zorvane {

/// Everything that follows a move: pieces fall, rows clear, special pieces go off, and all that again until
/// the board is still. Input is paused throughout.
class TurnSequence {
public:
    explicit TurnSequence(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {}

    /// A turn in which nothing happens is over before this returns.
    void Start();
    /// Turns the view upright, for a new board.
    void ResetFlip();

private:
    Routine play();
    Routine resolve();
    Routine fall();
    Routine clearRows();
    Routine breakPieces();
    Routine letPiecesAct();
    Routine flip();
    Routine showFall();
    void dropSprites();
    void turnCamera() const;
    void endTurn();

    GameEvents& gameE_ = *Global::Instance->GameE;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
    BoardManager& boardMgr_ = *Global::Instance->BoardMgr;
    SaveGameManager& saveGameMgr_ = *Global::Instance->SaveGameMgr;
    const FXConfig& fxConfig_ = *Global::Instance->GFXConfig;

    std::function<void()> onEnd_;
    bool isFlipBoard_ = false;
};

}  // namespace zorvane
