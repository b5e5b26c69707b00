#pragma once

#include <optional>

#include "board/dormant/Countdown.h"
#include "board/pieces/Piece.h"

namespace zorvane {

/// The teleport piece, of one block. A cleared row takes one of its charges instead of the piece, which then
/// jumps into the snuggest gap below. Out of charges, or on the floor, it goes.
class TeleportPiece : public Piece {
public:
    using Piece::Piece;

    /// It jumps in this turn.
    void Activate();

    int ActiveTimeRemain() const { return activeTimeRemain_; }
    bool ActiveNextFx() const { return activeNextFx_; }
    void RemoveRow(int row) override;
    void RemovePoint(Int2 point) override;
    LayerTextureId GetTextureId(const PieceNodeConnect& /*block*/) const override {
        return LayerTextureId::SprTeleport;
    }

private:
    void onCreated() override;
    CellLayerColor OverrideLayerColor(CellLayerColor /*color*/) const override {
        return CellLayerColor::WHITE;
    }

    int row() const { return CellOf(0).y; }
    void jump();
    std::optional<Int2> findTarget() const;
    void onDoneDropPiece();

    bool activeNextFx_ = false;
    int activeTimeRemain_ = 0;
    Countdown countdown_;
};

}  // namespace zorvane
