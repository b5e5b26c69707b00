#pragma once

#include "board/pieces/Piece.h"

namespace zorvane {

/// Falls and clears like any other piece, but never slides: pulled at, it strains against its lock.
class LockPiece : public Piece {
public:
    using Piece::Piece;

    void MouseDown(Float2 touch) override;
    void MouseDrag(Float2 touch) override;
    bool MouseUp(Float2 touch) override;
    bool CanMove() override { return false; }
    LayerTextureId GetTextureId(const PieceNodeConnect& block) const override;

private:
    void onCreated() override;
};

}  // namespace zorvane
