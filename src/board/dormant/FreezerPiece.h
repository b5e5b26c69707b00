#pragma once

#include <span>
#include <vector>

#include "board/pieces/Piece.h"

namespace zorvane {

class BaseCellLayer;
class Cell;
class SnowFlakeFX;

/// The freezer piece. At the end of every turn it freezes the pieces around it, which then cannot be picked
/// up until the next turn ends, and frosts the cells between them.
class FreezerPiece : public Piece {
public:
    using Piece::Piece;

    void OnSpawnFromSave() override { returnSnowFlakes(); }
    LayerTextureId GetTextureId(const PieceNodeConnect& /*block*/) const override {
        return LayerTextureId::SprFreezer;
    }

private:
    struct Frozen {
        Handle<Piece> Target;
        Subscription Shatter;
    };

    void onCreated() override;
    CellLayerColor OverrideLayerColor(CellLayerColor /*color*/) const override {
        return CellLayerColor::WHITE;
    }
    void CleanUp(bool inGameDestroy) override;

    void freezeNeighbours();
    void freeze(Piece& piece);
    void frost(Cell& cell);
    void clearFreeze();
    /// A frozen piece that breaks stays frozen in its pieces.
    void onPieceShatter(std::span<const PiecePtr> shatteredPiece);
    bool isFrozen(const Piece& piece) const;
    void returnSnowFlakes();

    std::vector<Frozen> freezePieces_;
    std::vector<SnowFlakeFX*> snowFlakeFx_;
    std::vector<BaseCellLayer*> bgLayers_;
};

}  // namespace zorvane
