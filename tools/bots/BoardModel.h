#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace zorvane {

class BoardManager;

/// A plain copy of the board, on which a bot tries a move before it makes one: slides, gravity and full
/// rows, without the special kinds' effects. Good enough to rank moves; the real game does the scoring.
class BoardModel {
public:
    struct Block {
        int Piece;
        Int2 Cell;
    };
    struct Outcome {
        int Rows = 0;    ///< Rows cleared, each counted once for every round of the chain that it fell in.
        int Height = 0;  ///< The highest filled row plus one, once everything has settled.
    };

    explicit BoardModel(const BoardManager& board);

    int PieceCount() const { return static_cast<int>(movable_.size()); }
    /// Settled pieces that the player may drag.
    bool IsMovable(int piece) const { return movable_[piece]; }
    /// The sideways moves that the piece can make, its whole path free.
    std::vector<int> Slides(int piece) const;
    /// What follows a slide of `distance`, where 0 is a plain drop.
    Outcome Try(int piece, int distance) const;
    Int2 AnyCellOf(int piece) const;

private:
    int at(Int2 cell) const { return grid_[cell.x + cell.y * width_]; }
    int& at(Int2 cell) { return grid_[cell.x + cell.y * width_]; }
    bool isFreeFor(const std::vector<int>& grid, int piece, Int2 cell) const;

    int width_;
    int height_;
    std::vector<int> grid_;  ///< The piece in each cell, or -1.
    std::vector<Block> blocks_;
    std::vector<bool> movable_;
};

}  // namespace zorvane
