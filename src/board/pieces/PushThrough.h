#pragma once

#include <vector>

#include "engine/base/Handle.h"

namespace zorvane {

class BoardManager;
class Piece;

/// The rule by which a dragged piece shoves the pieces in its way, and they shove those in theirs. A lock or
/// the edge of the board stops the whole chain.
class PushThrough {
public:
    explicit PushThrough(const BoardManager& board);

    bool CanPush(const Piece& dragged, int offset);
    /// Clears the way for `dragged` to stand `offset` columns from its start, or moves nothing.
    bool TryPush(Piece& dragged, int offset);
    /// False once this drag has met another piece: letting go then makes a move, wherever the piece is.
    bool CanReturn() const { return canReturn_; }

    /// The drag is over, and what it pushed stays, or goes back.
    void Commit();
    void Undo();

private:
    struct Push {
        Handle<Piece> piece;
        int amount;
    };

    bool plan(const Piece& pusher, int offset, const Piece& dragged);

    const BoardManager& board_;
    std::vector<Push> planned_;
    std::vector<Push> done_;
    bool canReturn_ = true;
};

}  // namespace zorvane
