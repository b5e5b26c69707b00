/*
 * Freezes the pieces around it and tints the cell backgrounds there, renewing both at the end of
 * each drop. The frozen pieces are kept with a subscription to their shattering, so that the
 * fragments join the list and can be thawed too. Before each new freeze, and at clean-up,
 * clearFreeze undoes what the lists record, so whatever is frozen or tinted must be entered in
 * them.
 */
#include "board/dormant/FreezerPiece.h"

#include <algorithm>

#include "board/dormant/Neighbourhood.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/GameEvents.h"
#include "shell/tuning/Config.h"
#include "view/Factory.h"
#include "view/displays/BasePieceDisplay.h"
#include "view/dormant/SnowFlakeFX.h"
#include "view/effects/FXConfig.h"
#include "view/sprites/SprLayer.h"

namespace zorvane {

void FreezerPiece::onCreated() {
    constexpr std::size_t pieceRoom = 30;
    constexpr std::size_t cellRoom = 9;
    freezePieces_.reserve(pieceRoom);
    bgLayers_.reserve(cellRoom);
    for (ICellLayer* block : display_->CellLayers()) {
        SnowFlakeFX& flake = factory_.GetSnowFlakeFX();
        flake.Object().SetParent(block->Object());
        flake.Object().Local.Position = {0, 0};
        snowFlakeFx_.push_back(&flake);
    }
    subscriptions_.Add(gameE_.OnDoneDropPiece, [this](int order) {
        // Fire pieces light their neighbours at order 0 of this same event, while freezing waits
        // for order 1 and passes over pieces that are burning.
        if (order == 1) freezeNeighbours();
    });
}

void FreezerPiece::freezeNeighbours() {
    clearFreeze();
    ForEachCellAround(*this, boardMgr_, Global::Instance->GConfig->FreezeRange, [this](Int2 at) {
        Cell& cell = boardMgr_[at];
        Piece* piece = boardMgr_.PieceAt(at);
        // Returning here also leaves the cell's background untinted. An empty cell goes on, and is
        // tinted without anything to freeze.
        if (piece && (piece == this || IsFrostOrFlame(*piece) || HasAny(piece->Status, PieceStatus::Burning)))
            return;
        // A piece that spans several cells is met more than once; a second entry would subscribe
        // to its shattering twice.
        if (piece && !isFrozen(*piece)) freeze(*piece);
        frost(cell);
    });
}

bool FreezerPiece::isFrozen(const Piece& piece) const {
    return std::ranges::any_of(freezePieces_,
                               [&piece](const Frozen& frozen) { return frozen.Target.Get() == &piece; });
}

void FreezerPiece::freeze(Piece& piece) {
    freezePieces_.push_back({piece, piece.OnShatter.Subscribe(this, &FreezerPiece::onPieceShatter)});
    piece.Status |= PieceStatus::Freezing;
    piece.RefreshMaterial();
}

void FreezerPiece::frost(Cell& cell) {
    // The cast gives null both for a missing background and for one that is not a sprite layer.
    auto* background = dynamic_cast<SprLayer*>(cell.GetCellLayer(CellLayerMask::Background));
    if (!background) return;
    // Only the colour is replaced; the background keeps the alpha it had.
    background->SprRender.Tint = fxConfig_.FreezerBGColor.WithAlpha(background->SprRender.Tint.a);
    bgLayers_.push_back(background);
}

void FreezerPiece::onPieceShatter(std::span<const PiecePtr> shatteredPiece) {
    for (const PiecePtr& piece : shatteredPiece) {
        // The fragments are recorded with an empty subscription, and their status is not touched
        // here.
        if (!piece->IsDestroyed()) freezePieces_.push_back({*piece, {}});
    }
}

void FreezerPiece::clearFreeze() {
    // Unhooked first: thawing must not reach the list that it walks.
    std::vector<Frozen> thawing = std::move(freezePieces_);
    freezePieces_.clear();
    for (Frozen& frozen : thawing) {
        // The subscription ends before the piece is looked at, so it is also dropped for pieces
        // that are gone or destroyed.
        frozen.Shatter.Reset();
        if (!frozen.Target || frozen.Target->IsDestroyed()) continue;
        frozen.Target->Status = Without(frozen.Target->Status, PieceStatus::Freezing);
        frozen.Target->RefreshMaterial();
    }
    for (BaseCellLayer* layer : bgLayers_) layer->RefreshColor();
    bgLayers_.clear();
}

void FreezerPiece::returnSnowFlakes() {
    // The flakes are parented to the blocks but are not their child layers, so they have to be
    // returned separately.
    for (SnowFlakeFX* flake : snowFlakeFx_) factory_.ReturnSnowFlakeFX(*flake);
    snowFlakeFx_.clear();
}

void FreezerPiece::CleanUp(bool inGameDestroy) {
    Piece::CleanUp(inGameDestroy);
    returnSnowFlakes();
    // With both lists empty this does nothing, so a freezer that has not yet frozen anything can
    // be cleaned up the same way.
    clearFreeze();
}

}  // namespace zorvane
