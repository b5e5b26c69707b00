#pragma once

#include "board/pieces/Piece.h"

namespace zorvane {

/// The hammers that this turn has earned. They wait in the top rows, seven to a row, until the next spawn.
class HammerBookings {
public:
    int Count() const { return static_cast<int>(booked_.size()); }

    /// In `column` if that is free, else close to the left edge.
    PiecePtr Book(const PieceData& hammer, CellLayerColor color, int column);
    /// Puts them on the board, as hanging pieces.
    void Deliver();
    void Discard();

private:
    std::vector<PiecePtr> booked_;  ///< Row by row, each from left to right.
};

}  // namespace zorvane
