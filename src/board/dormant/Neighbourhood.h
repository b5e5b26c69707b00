#pragma once

#include "board/BoardManager.h"

namespace zorvane {

/// The fire and the freezer leave each other alone.
inline constexpr PieceMask FrostAndFlame = PieceMask::Fire | PieceMask::Freezer;

inline bool IsFrostOrFlame(const Piece& piece) {
    return ValueOf(Without(piece.Mask(), FrostAndFlame)) == 0;
}

/// Visits every board cell within `range` of each block of `piece`: a cell near two blocks comes twice.
template <class Visit>
void ForEachCellAround(const Piece& piece, const BoardManager& board, int range, Visit visit) {
    for (int block = 0; block < piece.BlockCount(); ++block) {
        const Int2 centre = piece.CellOf(block);
        for (int dy = -range; dy <= range; ++dy) {
            for (int dx = -range; dx <= range; ++dx) {
                if (const Int2 cell = centre + Int2(dx, dy); board.IsInBoard(cell)) visit(cell);
            }
        }
    }
}

}  // namespace zorvane
