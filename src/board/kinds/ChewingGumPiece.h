#pragma once

#include "board/pieces/Piece.h"

namespace zorvane {

/// Four soft blocks in two columns. After every fall its columns sag into the gaps below them, as far as they
/// can while they still hang together. The anchor stays where it is; the blocks move within the piece.
class ChewingGumPiece : public Piece {
public:
    using Piece::Piece;

    Int2 LowestPos() const { return MovingPosition() + node_.Lowest(); }
    Int2 HighestPos() const { return MovingPosition() + node_.Highest(); }

    LayerTextureId GetTextureId(const PieceNodeConnect& /*block*/) const override {
        return LayerTextureId::SprChewingGum;
    }

private:
    void onCreated() override;
    void onReshaped() override;
    void ShatterAnim() override {}

    void onAfterDropPieceStep();
    bool sagAnyColumn();
    bool trySag(int bottom);
    int topOfColumn(int block) const;
    void lowerFrom(int block);
    bool settleL();
};

}  // namespace zorvane
