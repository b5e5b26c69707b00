/*
 * Copies the board into a grid of piece numbers and a list of blocks, then works out where a slide
 * or a drop would lead. Slides finds the free distances, and Try plays one of them on a Trial, a
 * copy that can change while the model stays as it is. A trial falls and clears rows in turn until
 * no row is full. Grid and Blocks describe the same board twice, so whatever moves or removes a
 * block must update both.
 */
#include "bots/BoardModel.h"

#include <algorithm>
#include <utility>

#include "board/BoardManager.h"
#include "board/pieces/Piece.h"

namespace zorvane {
namespace {

constexpr int Empty = -1;

/// The model's moving parts, copied for one trial.
struct Trial {
    int Width;
    int Height;
    std::vector<int> Grid;
    std::vector<BoardModel::Block> Blocks;

    int& at(Int2 cell) { return Grid[cell.x + cell.y * Width]; }
    bool inside(Int2 cell) const { return cell.x >= 0 && cell.x < Width && cell.y >= 0 && cell.y < Height; }

    /// Lets every piece fall as far as it goes; lower pieces first, again until nothing moves.
    void fall() {
        for (bool moved = true; moved;) {
            moved = false;
            std::vector<int> order;
            for (const auto& block : Blocks) order.push_back(block.Piece);
            std::ranges::sort(order);
            order.erase(std::unique(order.begin(), order.end()), order.end());
            std::ranges::sort(order, {}, [this](int piece) { return lowestRow(piece); });
            for (int piece : order) {
                // Grows one row at a time, so the whole way down is tested: a piece at row 3 over
                // an empty floor passes for 1, 2 and 3.
                int distance = 0;
                while (canMoveDown(piece, distance + 1)) ++distance;
                if (distance == 0) continue;
                shift(piece, {0, -distance});
                moved = true;
            }
        }
    }

    /// Clears the full rows; what is left of a piece falls apart into single blocks.
    int clearRows(int& nextPiece) {
        int rows = 0;
        for (int y = 0; y < Height; ++y) {
            bool full = true;
            for (int x = 0; x < Width && full; ++x) full = at({x, y}) != Empty;
            if (!full) continue;
            ++rows;
            std::vector<int> hit;
            hit.reserve(Width);
            for (int x = 0; x < Width; ++x) hit.push_back(std::exchange(at({x, y}), Empty));
            std::erase_if(Blocks, [y](const BoardModel::Block& block) { return block.Cell.y == y; });
            for (auto& block : Blocks) {
                if (std::ranges::find(hit, block.Piece) == hit.end()) continue;
                block.Piece = nextPiece++;
                // The grid needs the new number too, as a full row further up reads its pieces
                // from there.
                at(block.Cell) = block.Piece;
            }
        }
        return rows;
    }

    int top() const {
        int height = 0;
        for (const auto& block : Blocks) height = std::max(height, block.Cell.y + 1);
        return height;
    }

private:
    int lowestRow(int piece) const {
        int row = Height;
        for (const auto& block : Blocks)
            if (block.Piece == piece) row = std::min(row, block.Cell.y);
        return row;
    }

    // Looks at the target cells alone, the piece's own counting as free. A piece without blocks
    // would pass for any distance, so fall takes its numbers from Blocks.
    bool canMoveDown(int piece, int distance) {
        for (const auto& block : Blocks) {
            if (block.Piece != piece) continue;
            const Int2 below = block.Cell - Int2(0, distance);
            if (!inside(below)) return false;
            const int other = at(below);
            if (other != Empty && other != piece) return false;
        }
        return true;
    }

    // Empties all the old cells before filling the new ones. In a single pass, a block moved from
    // row 2 to 1 could be wiped when the block from row 1 left.
    void shift(int piece, Int2 by) {
        for (auto& block : Blocks)
            if (block.Piece == piece) at(block.Cell) = Empty;
        for (auto& block : Blocks) {
            if (block.Piece != piece) continue;
            block.Cell += by;
            at(block.Cell) = piece;
        }
    }
};

}  // namespace

BoardModel::BoardModel(const BoardManager& board)
    : width_(board.Width()), height_(board.Height()), grid_(width_ * height_, Empty) {
    const auto& pieces = board.Pieces();
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
        const Piece& real = *pieces[piece];
        movable_.push_back(!real.IsHanging() && !real.Is(PieceMask::Lock));
        for (int i = 0; i < real.BlockCount(); ++i) {
            const Int2 cell = real.CellOf(i);
            // A block outside the board has no cell in the grid. Its piece still keeps its number,
            // which is the index in Pieces().
            if (cell.x < 0 || cell.x >= width_ || cell.y < 0 || cell.y >= height_) continue;
            blocks_.push_back({piece, cell});
            at(cell) = piece;
        }
    }
}

bool BoardModel::isFreeFor(const std::vector<int>& grid, int piece, Int2 cell) const {
    if (cell.x < 0 || cell.x >= width_ || cell.y < 0 || cell.y >= height_) return false;
    const int other = grid[cell.x + cell.y * width_];
    return other == Empty || other == piece;
}

// A piece in columns 3 and 4 of an otherwise empty board 8 wide gives -1, -2, -3, 1, 2, 3.
std::vector<int> BoardModel::Slides(int piece) const {
    std::vector<int> slides;
    for (const int step : {-1, 1}) {
        for (int distance = step;; distance += step) {
            const bool free = std::ranges::all_of(blocks_, [&](const Block& block) {
                return block.Piece != piece || isFreeFor(grid_, piece, block.Cell + Int2(distance, 0));
            });
            if (!free) break;
            slides.push_back(distance);
        }
    }
    return slides;
}

// A piece of -1 matches no block, which makes it the plain drop.
BoardModel::Outcome BoardModel::Try(int piece, int distance) const {
    Trial trial{width_, height_, grid_, blocks_};
    for (auto& block : trial.Blocks)
        if (block.Piece == piece) trial.at(block.Cell) = Empty;
    for (auto& block : trial.Blocks) {
        if (block.Piece != piece) continue;
        block.Cell.x += distance;
        trial.at(block.Cell) = piece;
    }

    Outcome outcome;
    // Loose blocks are numbered from here on, beyond the real pieces, so that each falls by
    // itself.
    int nextPiece = PieceCount();
    for (int round = 1;; ++round) {
        trial.fall();
        const int rows = trial.clearRows(nextPiece);
        if (rows == 0) break;
        // Two rows in the first round and one in the second make 2 * 1 + 1 * 2 = 4.
        outcome.Rows += rows * round;
    }
    outcome.Height = trial.top();
    return outcome;
}

// The piece must have a block on the board for the search to find.
Int2 BoardModel::AnyCellOf(int piece) const {
    return std::ranges::find(blocks_, piece, &Block::Piece)->Cell;
}

}  // namespace zorvane
