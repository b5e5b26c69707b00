#pragma once

#include <array>
#include <vector>

#include "board/pieces/PieceMask.h"
#include "board/pieces/PieceShape.h"
#include "engine/base/Math.h"

namespace zorvane {

/// All that the hint search reads and writes: a flat copy of the board, and the hints found on it.
struct GuideBuffers {
    static constexpr int MaxPieces = 140;
    static constexpr int NoPiece = -1;

    int Width = 0;
    int Height = 0;
    /// The index of the piece on each cell.
    std::vector<int> BoardData;

    /// `None` for a piece whose outline cannot be relied on.
    std::array<zorvane::PieceShape, MaxPieces> PieceShape{};
    std::array<Int2, MaxPieces> PiecePos{};
    std::array<zorvane::PieceMask, MaxPieces> PieceMask{};

    /// Laid out as `HintSlot` says.
    std::array<int, 100> Result{};
    /// The search's own working space, one entry a cell.
    std::vector<Int2> Blocks;

    /// Leaves an empty board.
    void Resize(int width, int height) {
        Width = width;
        Height = height;
        BoardData.assign(width * height, NoPiece);
        Blocks.resize(BoardData.size());
    }

    int Pos(int x, int y) const { return x + y * Width; }
};

}  // namespace zorvane
