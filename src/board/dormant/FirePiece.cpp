/*
 * Sets neighbouring pieces burning, destroys those found burning at a later step, and counts down
 * to its own end. Two events drive it: OnDoneDropPiece lights the neighbours and lowers the
 * countdown, and OnPreFXDoneDropPieceStep burns them. The pieces lit last are remembered through
 * handles, so that their Burning flag can be cleared at the next lighting or when the fire is
 * cleaned up.
 */
#include "board/dormant/FirePiece.h"

#include <algorithm>

#include "board/dormant/Neighbourhood.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/Config.h"

namespace zorvane {

void FirePiece::onCreated() {
    constexpr std::size_t room = 10;
    ignitePieces_.reserve(room);
    lastIgnitePieces_.reserve(room);
    turnCountdown_ = Global::Instance->GConfig->FireTurnRemain;
    countdown_.Attach(factory_, *display_);
    // One more than the turns left, as the first lighting shows the count before lowering it. With
    // FireTurnRemain at 3 the number starts at 4 and then reads 3, 2 and 1; by then the count is
    // 0, and the next burning step destroys the fire.
    countdown_.Show(turnCountdown_ + 1);

    subscriptions_.Add(gameE_.OnDoneDropPiece, [this](int order) {
        if (order == 0) igniteNeighbours();
    });
    subscriptions_.Add(gameE_.OnPreFXDoneDropPieceStep, [this](int order) {
        if (order == 0) burnNeighbours();
    });
}

template <class Visit>
void FirePiece::forEachNeighbour(Visit visit) const {
    ForEachCellAround(*this, boardMgr_, Global::Instance->GConfig->FireIgniteRange, [&](Int2 cell) {
        Piece* piece = boardMgr_.PieceAt(cell);
        if (piece && piece != this && !IsFrostOrFlame(*piece)) visit(*piece);
    });
}

void FirePiece::igniteNeighbours() {
    // The old flames go out before the new are lit; the other way round, a piece that is still a
    // neighbour would lose the flag it had just been given.
    putOut(lastIgnitePieces_);
    ignitePieces_.clear();
    forEachNeighbour([this](Piece& piece) {
        const bool isListed = std::ranges::any_of(
            ignitePieces_, [&piece](const Handle<Piece>& listed) { return listed.Get() == &piece; });
        // A piece is visited once for each of its cells in range, but is listed only once.
        if (isListed) return;
        piece.Status |= PieceStatus::Burning;
        piece.RefreshMaterial();
        ignitePieces_.emplace_back(piece);
    });
    // What burns now is put out at the end of the next turn, unless it has gone up in flames by then.
    std::swap(ignitePieces_, lastIgnitePieces_);
    countdown_.Show(turnCountdown_);
    --turnCountdown_;
}

void FirePiece::burnNeighbours() {
    ignitePieces_.clear();
    // Gathered before anything is destroyed, so that the board does not change during the walk.
    // The flag alone counts, whichever fire set it.
    forEachNeighbour([this](Piece& piece) {
        if (HasAny(piece.Status, PieceStatus::Burning)) ignitePieces_.emplace_back(piece);
    });
    for (const Handle<Piece>& piece : ignitePieces_) {
        if (piece && !piece->IsDestroyed()) piece->Destroy(true);
    }
    // Each one burnt gives the turn another round of falling and clearing.
    playStats_.RequestPreFXDoneDropPieceStepCount += static_cast<int>(ignitePieces_.size());
    ignitePieces_.clear();
    if (turnCountdown_ <= 0) Destroy(true);
}

void FirePiece::putOut(std::vector<Handle<Piece>>& pieces) {
    for (const Handle<Piece>& piece : pieces) {
        // The handle is empty when the piece no longer exists.
        if (!piece) continue;
        piece->Status = Without(piece->Status, PieceStatus::Burning);
        piece->RefreshMaterial();
    }
    pieces.clear();
}

void FirePiece::CleanUp(bool inGameDestroy) {
    putOut(lastIgnitePieces_);
    Piece::CleanUp(inGameDestroy);
}

}  // namespace zorvane
