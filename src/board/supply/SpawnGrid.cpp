/*
 * Keeps one 64-bit word per row with a bit per column, so an overlap test is a bitwise and, and a
 * count of taken cells a popcount. Callers ask `Fits` before the rest, which index rows unchecked.
 */
#include "board/supply/SpawnGrid.h"

#include <algorithm>
#include <bit>

#include "board/PieceDestroyData.h"
#include "board/pieces/PieceData.h"

namespace zorvane {

namespace {

// One row of the piece, moved to where it would stand; a grid can't be wider than 64 columns.
std::uint64_t cellsOfRow(const PieceData& data, int row, int atColumn) {
    std::uint64_t cells = 0;
    for (int x = 0; x < data.Width(); ++x) {
        if (data.HasBlock({x, row})) cells |= LineBit(atColumn + x);
    }
    return cells;
}

}  // namespace

void SpawnGrid::Reset(int width, int height) {
    width_ = width;
    rows_.assign(height, 0);
}

bool SpawnGrid::Fits(const PieceData& data, Int2 at) const {
    // Has to come first, as it keeps the row index below in range.
    if (at.x < 0 || at.y < 0 || at.x + data.Width() > Width() || at.y + data.Height() > Height())
        return false;
    for (int y = 0; y < data.Height(); ++y) {
        if (rows_[at.y + y] & cellsOfRow(data, y, at.x)) return false;
    }
    return true;
}

// Looks only at rows the piece spans: one holding 5 cells counts 7 with 2 more.
int SpawnGrid::FullestRowWith(const PieceData& data, Int2 at) const {
    int most = 0;
    for (int y = 0; y < data.Height(); ++y)
        most = std::max(most, std::popcount(rows_[at.y + y] | cellsOfRow(data, y, at.x)));
    return most;
}

void SpawnGrid::Mark(const PieceData& data, Int2 at) {
    for (int y = 0; y < data.Height(); ++y) rows_[at.y + y] |= cellsOfRow(data, y, at.x);
}

void SpawnGrid::Mark(Int2 cell) {
    rows_[cell.y] |= LineBit(cell.x);
}

}  // namespace zorvane
