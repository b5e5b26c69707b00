#pragma once

#include <optional>

#include "board/pieces/Piece.h"

namespace zorvane {

/// The heavy piece. It breaks what it lands on, and when it is cleared it breaks everything in its columns.
class ShatterWhitePiece : public Piece {
public:
    using Piece::Piece;

    bool Drop() override;
    void Destroy(bool inGameDestroy) override;
    void OnSpawnFromSave() override { firstDrop_ = ignoreNextSound_ = false; }
    LayerTextureId GetTextureId(const PieceNodeConnect& /*block*/) const override {
        return LayerTextureId::ShatterSpr1111;
    }

private:
    void onCreated() override;
    CellLayerColor OverrideLayerColor(CellLayerColor /*color*/) const override {
        return CellLayerColor::WHITE;
    }
    CellLayerColor GetShatterColor(int block) const override;
    bool PreRemovePoint(Int2 point) override;

    void onCompleteDropPieces();
    std::vector<PiecePtr> breakableBelow() const;
    void crush(const std::vector<PiecePtr>& victims, bool stompFirst);
    void stompAfter(float delay);

    std::optional<int> lastRow_;
    bool firstDrop_ = true;
    bool ignoreNextSound_ = true;
};

}  // namespace zorvane
