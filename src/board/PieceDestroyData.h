#pragma once

#include <cstdint>
#include <vector>

namespace zorvane {

/// A row's, or a column's, bit in a mask of them.
constexpr std::uint64_t LineBit(int line) {
    return std::uint64_t{1} << (line & 63);
}

enum class PieceDestroyType { NONE, ROW, COLUMN, ROW_AND_COLUMN };

struct PieceDestroyElement {
    PieceDestroyType Type = PieceDestroyType::NONE;
    /// The row or the column.
    int Value1 = 0;
    /// For a row, the columns at which the pieces that have just fallen into it begin.
    std::vector<int> Value2;
};

/// What one clear takes away.
struct PieceDestroyData {
    std::vector<PieceDestroyElement> Elements;
    /// Counted as the clear is carried out.
    int TotalBlocks = 0;
    std::uint64_t RowFlag = 0;
    std::uint64_t ColumnFlag = 0;
};

}  // namespace zorvane
