#pragma once

#include "board/pieces/Piece.h"

namespace zorvane {

/// The hammer, earned by a row of one colour. Cleared, it breaks every piece of its colour into single
/// blocks. `Extras` is 1 while it is booked for the next spawn and not yet on the board.
class ShatterPiece : public Piece {
public:
    using Piece::Piece;

    void Destroy(bool inGameDestroy) override;
    LayerTextureId GetTextureId(const PieceNodeConnect& /*block*/) const override {
        return LayerTextureId::ShatterSpr1111;
    }

private:
    void onCreated() override;
    void onDoneDropPieceTier1() override;
    bool PreRemovePoint(Int2 point) override;
};

}  // namespace zorvane
