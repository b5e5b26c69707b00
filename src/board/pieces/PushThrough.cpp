/*
 * Plans a chain of pushes before anything moves. The recursive plan fills `planned_`, and only if
 * the whole chain has room does `TryPush` shove the pieces and add the distances to `done_`. That
 * list lasts for the drag, so `Undo` can send each piece back.
 */
#include "board/pieces/PushThrough.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "view/displays/BasePieceDisplay.h"

namespace zorvane {
namespace {

template <class Pushes>
auto* pushOf(Pushes&& pushes, const Piece* piece) {
    const auto found = std::ranges::find(pushes, piece, [](const auto& push) { return push.piece.Get(); });
    return found == pushes.end() ? nullptr : &*found;
}

}  // namespace

PushThrough::PushThrough(const BoardManager& board) : board_(board) {
    planned_.reserve(128);
    done_.reserve(128);
}

bool PushThrough::CanPush(const Piece& dragged, int offset) {
    planned_.clear();
    return plan(dragged, offset, dragged);
}

// A piece met on step 2 of an offset of 3 has to go 3 - 1 = 2 columns; to the left, -3 becomes -2.
bool PushThrough::plan(const Piece& pusher, int offset, const Piece& dragged) {
    const int sign = offset < 0 ? -1 : 1;
    for (int step = 1; step <= offset * sign; ++step) {
        for (const PieceNodeConnect& block : pusher.Node().NodeConnects) {
            const Int2 cell = pusher.Position() + block.PosInPiece + Int2(step * sign, 0);
            if (!board_.IsInBoard(cell)) return false;
            Piece* met = board_.PieceAt(cell);
            if (!met || met == &pusher || met == &dragged) continue;
            if (met->Is(PieceMask::Lock)) return false;

            // A piece that several others push goes as far as the hardest of them asks.
            const int amount = offset - sign * (step - 1);
            Push* known = pushOf(planned_, met);
            // Multiplying by the sign compares distances in either direction. A piece already
            // planned to go as far needs no second visit; a longer push is planned anew.
            if (known && known->amount * sign >= amount * sign) continue;
            (known ? *known : planned_.emplace_back()) = {*met, amount};
            if (!plan(*met, amount, dragged)) return false;
        }
    }
    return true;
}

bool PushThrough::TryPush(Piece& dragged, int offset) {
    const bool possible = CanPush(dragged, offset);
    // Even a blocked attempt counts as a meeting if the plan had reached a movable piece. Once
    // false, this stays false until `Commit`.
    canReturn_ = canReturn_ && planned_.empty();
    if (!possible) return false;

    for (const Push& push : planned_) {
        push.piece->Shove(push.amount);
        // One entry per piece holds its net shift: pushed by 1 and later by 2, it goes back by 3.
        if (Push* earlier = pushOf(done_, push.piece.Get())) {
            earlier->amount += push.amount;
        } else {
            done_.push_back(push);
        }
    }
    dragged.Display()->HideLastPosition();
    return true;
}

void PushThrough::Commit() {
    done_.clear();
    canReturn_ = true;
}

void PushThrough::Undo() {
    for (const Push& push : done_) {
        if (push.piece) push.piece->Shove(-push.amount);
    }
    Commit();
}

}  // namespace zorvane
