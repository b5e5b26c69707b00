#pragma once

#include <string>
#include <vector>

#include "board/cells/LayerTypes.h"
#include "board/pieces/PieceMask.h"
#include "board/pieces/PieceShape.h"
#include "engine/base/Math.h"

namespace zorvane {

/// One row of a `BlockGrid`.
using BlockArray = std::vector<LayerType>;

/// A grid of cell types. Row 0 is the bottom row.
class BlockGrid {
public:
    int Width() const { return IsNull() ? 0 : static_cast<int>(blocks_[0].size()); }
    int Height() const { return static_cast<int>(blocks_.size()); }
    bool IsNull() const { return blocks_.empty(); }

    LayerType& At(int x, int y) { return blocks_[y][x]; }
    LayerType At(int x, int y) const { return blocks_[y][x]; }
    /// False outside the grid.
    bool HasBlock(Int2 p) const {
        return p.x >= 0 && p.x < Width() && p.y >= 0 && p.y < Height() && At(p.x, p.y) == LayerType::Normal;
    }

    void NewBlock(int width, int height) { blocks_.assign(height, BlockArray(width, LayerType::None)); }
    /// From a grid that is indexed by column first.
    void CopyData(const std::vector<std::vector<LayerType>>& columns) {
        NewBlock(static_cast<int>(columns.size()), columns.empty() ? 0 : static_cast<int>(columns[0].size()));
        for (int x = 0; x < Width(); ++x) {
            for (int y = 0; y < Height(); ++y) At(x, y) = columns[x][y];
        }
    }

private:
    std::vector<BlockArray> blocks_;
};

/// A piece as it is authored. Its kind and its shape together name it in the save file.
struct PieceData : BlockGrid {
    std::string Name;
    PieceMask Mask = PieceMask::Normal;
    /// What a packed piece turns into.
    PieceMask PackedMask = PieceMask::Normal;
    PieceShape Shape = PieceShape::P1x1;
};

}  // namespace zorvane
