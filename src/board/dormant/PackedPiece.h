#pragma once

#include <vector>

#include "board/pieces/Piece.h"

namespace zorvane {

class SprLayer;

/// The packed piece: its blocks lie under covers. Whatever hits it unwraps it, and each block goes on as a
/// teleport piece of its own, ready to jump.
class PackedPiece : public Piece {
public:
    using Piece::Piece;

    bool UnpackNextTurn() const { return unpackNextTurn_; }
    void Destroy(bool inGameDestroy) override;
    void RemoveRow(int row) override;
    void RemovePoint(Int2 point) override;
    void Shatter() override;
    LayerTextureId GetTextureId(const PieceNodeConnect& /*block*/) const override {
        return LayerTextureId::SprTeleport;
    }

private:
    void onCreated() override;
    void unpack();

    std::vector<SprLayer*> coverLayers_;
    bool unpackNextTurn_ = false;
};

}  // namespace zorvane
