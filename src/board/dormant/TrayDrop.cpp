/*
 * Searches the board for a place for a tray piece and remembers the first one that fits.
 */
#include "board/dormant/TrayDrop.h"

#include <algorithm>
#include <vector>

#include "board/BoardManager.h"
#include "view/dormant/PiecePlacement.h"

namespace zorvane {

bool CanDropToBoard(const BoardManager& board, PiecePlacement& placement) {
    const std::vector<Int2>& cells = placement.RelateCellPosition();
    // Without this an empty piece would fit everywhere, as all_of holds for an empty list.
    if (cells.empty()) return false;
    // The first cell lands on the anchor: cells (2, 5) and (3, 5) with anchor (0, 0) test (0, 0)
    // and (1, 0).
    const auto fitsAt = [&](Int2 anchor) {
        return std::ranges::all_of(cells, [&](Int2 cell) {
            const Int2 p = anchor + cell - cells.front();
            return board.IsInBoard(p) && board[p].CanDropBasicLayer();
        });
    };
    if (fitsAt(placement.CacheCanDropPosition())) return true;
    for (int x = 0; x < board.Width(); ++x) {
        for (int y = 0; y < board.Height(); ++y) {
            if (!fitsAt({x, y})) continue;
            placement.CacheCanDropPosition() = {x, y};
            return true;
        }
    }
    return false;
}

}  // namespace zorvane
