/*
 * Takes the board through a cycle of states: RestartJob makes a snapshot and hands it to the
 * worker, onUpdate publishes the result when the worker is done, and a board change withdraws it
 * until the turn is over and the search starts anew. The worker uses the same buffers, so they are
 * written here only after Complete.
 */
#include "shell/hints/GuideManager.h"

#include "board/BoardManager.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/hints/GuideJob.h"
#include "view/displays/WholePieceDisplay.h"

namespace zorvane {

GuideManager::GuideManager() : worker_(Game::Instance->GetScene()) {}

void GuideManager::Init() {
    showRule_.emplace();
    subscriptions_.Add(gameE_.OnSpawnNextPieces, [this](std::span<const PiecePtr>) { RestartJob(); });
    subscriptions_.Add(gameE_.OnUpdate, this, &GuideManager::onUpdate);
    subscriptions_.Add(gameE_.OnLose, [this] { withdraw(State::Idle); });
}

void GuideManager::SetBoard(int width, int height) {
    withdraw(State::Idle);
    worker_.Complete();
    buffers_.Resize(width, height);
}

void GuideManager::RestartJob() {
    withdraw(State::Searching);
    worker_.Complete();
    buffers_.Result = {};
    TakeSnapshot(boardMgr_, buffers_);
    worker_.Schedule([this] { GuideJob::Execute(buffers_); });
}

// A search still running is outdated as well, and since onUpdate publishes only from Searching,
// its result is not shown.
void GuideManager::OnBoardChange() {
    // A board that was never searched, such as a lesson's, goes without hints.
    if (state_ != State::Idle) withdraw(State::Outdated);
}

void GuideManager::TakeSnapshot(const BoardManager& board, GuideBuffers& buffers) {
    buffers.Resize(board.Width(), board.Height());
    int index = 0;
    for (const PiecePtr& piece : board.Pieces()) {
        piece->Index = index;
        const WholePieceDisplay* display = piece->Is(PieceMask::ChewingGum) ? nullptr : piece->WholeDisplay();
        buffers.PieceShape[index] = display ? display->Shape() : PieceShape::None;
        buffers.PiecePos[index] = piece->Position();
        buffers.PieceMask[index] = piece->Mask();
        if (++index == GuideBuffers::MaxPieces) break;
    }
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) {
            // Resize has marked every cell as empty, so only filled ones are written.
            if (const Piece* piece = board.PieceAt({x, y}))
                buffers.BoardData[buffers.Pos(x, y)] = piece->Index;
        }
    }
}

void GuideManager::onUpdate() {
    if (state_ == State::Outdated && !playStats_.IsTurnRunning) RestartJob();
    if (state_ == State::Searching && worker_.IsComplete()) publish();
}

void GuideManager::publish() {
    state_ = State::Published;
    playStats_.GuideList = buffers_.Result;
    playStats_.GuideListLen = buffers_.Result[HintSlot::Last];
    // A search without finds leaves Last at First - 1, which makes this false; the event is raised
    // all the same.
    playStats_.GuideAvailable = playStats_.GuideListLen >= HintSlot::First;
    gameE_.OnGuideReady.Raise(playStats_.GuideList);
}

// Clears only what is published; a running job goes on, so callers that touch the buffers call
// Complete next.
void GuideManager::withdraw(State next) {
    state_ = next;
    playStats_.GuideList = {};
    playStats_.GuideListLen = 0;
    playStats_.GuideAvailable = false;
}

}  // namespace zorvane
