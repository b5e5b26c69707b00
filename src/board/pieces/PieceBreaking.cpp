/*
 * Takes blocks out of a piece by replacing it: the blocks that stay are spawned as new single
 * pieces, and the old piece is destroyed. Row and point removal differ just in their test, and a
 * shatter keeps every block.
 */
#include "board/pieces/Piece.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Factory.h"
#include "view/effects/PieceShatterFX.h"

namespace zorvane {

template <class IsRemoved>
void Piece::removeBlocks(Int2 point, IsRemoved isRemoved) {
    if (isDestroyed_ || PreRemovePoint(point)) return;
    // A lone block has nothing to leave behind, and AfterRemovePoint is skipped for it.
    if (BlockCount() == 1) return Destroy(true);

    for (int block = 0; block < BlockCount(); ++block) {
        if (!isRemoved(CellOf(block)))
            SpawnPiece(*prefabRef_.Piece1x1Data, CellOf(block), GetShatterColor(block));
    }
    Destroy(true);
    AfterRemovePoint(point);
}

void Piece::RemoveRow(int row) {
    // The hooks receive the anchor's column, where this row need not have a block.
    removeBlocks({position_.x, row}, [row](Int2 cell) { return cell.y == row; });
}

void Piece::RemovePoint(Int2 point) {
    removeBlocks(point, [point](Int2 cell) { return cell == point; });
}

void Piece::Shatter() {
    breakInto(*prefabRef_.Piece1x1Data);
}

std::vector<PiecePtr> Piece::breakInto(const PieceData& single) {
    if (isDestroyed_ || BlockCount() == 1) return {};
    ShatterAnim();
    std::vector<PiecePtr> singles;
    singles.reserve(BlockCount());
    for (int block = 0; block < BlockCount(); ++block)
        singles.push_back(SpawnPiece(single, CellOf(block), GetShatterColor(block)));
    Destroy(true);
    // Raised after the destruction, so listeners find the old piece already off the board's list.
    OnShatter.Raise(singles);
    return singles;
}

void Piece::ShatterAnim() {
    PieceShatterFX& fx = factory_.GetPieceShatterFX();
    fx.Object().SetPosition(position_);
    fx.PlayAnim(*this, color_);
}

}  // namespace zorvane
