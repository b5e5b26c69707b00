#pragma once

#include <vector>

#include "board/dormant/Countdown.h"
#include "board/pieces/Piece.h"

namespace zorvane {

/// The fire piece. At the end of a turn it sets the pieces around it burning; those still burning at the end
/// of the next turn go up in flames. After a few turns it burns out itself.
class FirePiece : public Piece {
public:
    using Piece::Piece;

    int TurnCountdown() const { return turnCountdown_; }
    LayerTextureId GetTextureId(const PieceNodeConnect& /*block*/) const override {
        return LayerTextureId::SprFire;
    }

private:
    void onCreated() override;
    CellLayerColor OverrideLayerColor(CellLayerColor /*color*/) const override {
        return CellLayerColor::WHITE;
    }
    void CleanUp(bool inGameDestroy) override;

    void igniteNeighbours();
    void burnNeighbours();
    /// The other pieces around it that a fire can reach, once for each cell in which they are found.
    template <class Visit>
    void forEachNeighbour(Visit visit) const;
    void putOut(std::vector<Handle<Piece>>& pieces);

    std::vector<Handle<Piece>> ignitePieces_;
    std::vector<Handle<Piece>> lastIgnitePieces_;
    int turnCountdown_ = 0;
    Countdown countdown_;
};

}  // namespace zorvane
