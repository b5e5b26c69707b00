#pragma once

#include "board/pieces/Piece.h"

namespace zorvane {

/// The column piece. Every column it stands in is destroyed after it goes. The plus-shaped form loses an
/// arm that a clear takes on its own, and goes whole when the clear reaches its middle.
class DestroyColumnPiece : public Piece {
public:
    explicit DestroyColumnPiece(const PieceSetup& setup);

    /// The middle block of the plus; -1 for the plain form.
    int Center() const { return center_; }
    void Destroy(bool inGameDestroy) override;
    void RemoveRow(int row) override;
    void RemovePoint(Int2 point) override;
    LayerTextureId GetTextureId(const PieceNodeConnect& block) const override;

private:
    CellLayerColor OverrideLayerColor(CellLayerColor /*color*/) const override {
        return CellLayerColor::DESTROYCOLUMN;
    }
    bool PreRemovePoint(Int2 point) override;
    CellLayerColor GetShatterColor(int block) const override {
        return block % 2 == 1 ? CellLayerColor::COLOR2 : CellLayerColor::COLOR1;
    }

    void setupDestroyType2();
    int blockAt(Int2 cell) const { return node_.IndexAt(cell - MovingPosition()); }
    void removeBlock(int block);

    bool isRequireDestroyCenter_ = false;
    int center_ = -1;
};

}  // namespace zorvane
