/*
 * Searches for moves that complete a row. Execute goes through the rows from the bottom up, and
 * checkRow chooses the checks by the number of holes: one hole is tried with drops, drags and
 * shifts, two with the piece between them, and any number with a drag joined to falling pieces.
 * The checks play their moves on the shared board inside a Trial, which restores it, and pass
 * their finds to addHint, which fills the result list and notes the best slot.
 */
#include "shell/hints/GuideJob.h"

#include <algorithm>

#include "shell/hints/DropList.h"
#include "shell/hints/HoleFits.h"

namespace zorvane {
namespace {

constexpr Int2 Up{0, 1};

int directionOf(int distance) {
    return distance < 0 ? -1 : 1;
}

}  // namespace

void GuideJob::Execute(GuideBuffers& buffers) {
    GuideJob job(buffers);
    for (int y = 0; y < buffers.Height; ++y) job.checkRow(job.board_.Row(y));
}

GuideJob::GuideJob(GuideBuffers& buffers) : board_(buffers), result_(buffers.Result) {
    // With Last one before First, the first hint lands in First, and a search that finds nothing
    // leaves it so.
    result_[HintSlot::Last] = HintSlot::First - 1;
    result_[HintSlot::Best] = -1;
}

void GuideJob::checkRow(Span row) {
    const std::optional<Span> first = board_.FirstHole(row);
    if (!first || first->Width == row.Width) return;

    if (const std::optional<Span> second = board_.NextHole(row, *first)) {
        if (!board_.NextHole(row, *second)) checkMergeHole(*first, *second);
        checkDragAndDropOneHole(row, DropList::AllOver(board_, row));
    } else {
        checkHole(*first);
        checkShiftHole(*first);
        checkDragAndDropOneHole(*first, DropList::LowestOver(board_, *first));
    }
}

/// A row's only hole is filled by what hangs over it, or by a piece dragged in below that.
void GuideJob::checkHole(Span hole) {
    const std::optional<Span> ceiling = board_.Ceiling(hole, hole.Y + 1);
    if (ceiling) checkDrop(hole, *ceiling);
    for (const Hint& drag : FindDragCandidates(board_, hole, ceiling ? ceiling->Y : board_.Height() - 1)) {
        addHint(drag, Priority::SimpleDrag);
    }
}

void GuideJob::checkDrop(Span hole, Span ceiling) {
    const auto addDrop = [this](int piece, int row) {
        const int column = board_.AnchorOf(piece).x;
        addHint({piece, column, column, row}, Priority::SimpleDrop);
    };

    if (const int piece = board_.OnlyPieceIn(ceiling); piece != GuideBoard::NoPiece) {
        if (const std::optional<int> row = DropFillRow(board_, hole, piece)) return addDrop(piece, *row);
        return checkSlideForOtherDrop(hole, ceiling, piece);
    }
    // A ceiling holds something by definition, so no single piece means that several hang there.
    if (!IsFillable(board_, hole, hole.Y + 1)) return;
    // Several pieces fill it together, and the middle one stands for them all.
    if (const std::optional<Int2> cell = board_.FirstFilled({hole.X + hole.Width / 2, hole.Y + 1}, Up)) {
        const int middle = board_.PieceAt(*cell);
        addDrop(middle, board_.RowAfterDrop(middle));
    }
}

/// The piece over the hole does not fit, but those above it would if it stepped aside.
void GuideJob::checkSlideForOtherDrop(Span hole, Span ceiling, int blocker) {
    const int width = GetPieceWidth(board_.ShapeOf(blocker));
    // Looks only in the hole's left column, above the ceiling row, for what could fall past the
    // blocker.
    const std::optional<Int2> above = board_.FirstFilled({hole.X, ceiling.Y + 1}, Up);
    if (width < 0 || !above) return;

    const Int2 anchor = board_.AnchorOf(blocker);
    // For a hole at columns 4 and 5 and a blocker 2 wide anchored at 4, these are -2 and 2, just
    // clear of the hole; one column further is tried first on each side.
    const int toLeft = hole.X - width - anchor.x;
    const int toRight = hole.End() - anchor.x;
    const GuideBoard::Trial trial(board_);
    for (const int distance :
         {toLeft + directionOf(toLeft), toLeft, toRight + directionOf(toRight), toRight}) {
        if (!board_.TrySlidePiece(blocker, distance)) continue;
        if (IsFillable(board_, hole, above->y)) {
            addHint({blocker, anchor.x, anchor.x + distance, anchor.y}, Priority::SlideForOtherDrop);
        }
        // The first slide that works decides, whether or not it gave a hint.
        return;
    }
}

/// A neighbour slides into the hole, which moves the hole to where something fills it.
void GuideJob::checkShiftHole(Span hole) {
    tryCheckShiftHole(board_.PieceAt({hole.X - 1, hole.Y}), hole.Width, hole.Y);
    tryCheckShiftHole(board_.PieceAt({hole.End(), hole.Y}), -hole.Width, hole.Y);
}

/// The one piece between two holes slides into either.
void GuideJob::checkMergeHole(Span left, Span right) {
    const int middle = board_.OnlyPieceIn({left.End(), left.Y, right.X - left.End()});
    tryCheckShiftHole(middle, -left.Width, left.Y);
    tryCheckShiftHole(middle, right.Width, right.Y);
}

void GuideJob::tryCheckShiftHole(int piece, int reach, int y) {
    // Covers a hole at the board's edge and a stretch of several pieces between two holes.
    if (piece == GuideBoard::NoPiece) return;
    const int from = board_.AnchorOf(piece).x;
    for (int steps = 1; steps <= std::abs(reach); ++steps) {
        // A fresh trial for each length, so every slide starts from the original column.
        const GuideBoard::Trial trial(board_);
        // A longer slide passes through the same columns, so once one fails the rest would too.
        if (!board_.TrySlidePiece(piece, steps * directionOf(reach))) return;
        board_.TryDropPiece(piece);
        const Int2 to = board_.AnchorOf(piece);
        if (areAllHolesFillable(board_.Row(y))) addHint({piece, from, to.x, to.y}, Priority::ShiftHole);
    }
}

/// The falling pieces leave one gap in `span`, and another piece can be dragged into that.
void GuideJob::checkDragAndDropOneHole(Span span, const DropList& falling) {
    const std::optional<Span> gap = onlyGapLeft(span, falling);
    if (!gap || gap->Width > WidestFit) return;
    // onlyGapLeft has put the fallen pieces back, so this is the ceiling with nothing dropped yet.
    const std::optional<Span> ceiling = board_.Ceiling(*gap, gap->Y + 1);
    if (ceiling && ceiling->Y == gap->Y + 1) return;

    for (const Hint& drag : FindDragCandidates(board_, *gap, ceiling ? ceiling->Y : board_.Height() - 1)) {
        // A piece that falls by itself cannot also be the one dragged.
        if (falling.Contains(drag.PieceIndex)) continue;
        const GuideBoard::Trial trial(board_);
        if (!board_.TryPlacePiece(drag.PieceIndex, {drag.ToColumn, drag.ToRow})) continue;
        // The dragged piece is in place before the others fall, so they may land on it; only a row
        // left without holes counts.
        falling.DropAll(board_);
        if (!board_.FirstHole(board_.Row(span.Y))) addHint(drag, Priority::DragAndDropOneHole);
    }
}

bool GuideJob::areAllHolesFillable(Span row) const {
    for (std::optional<Span> hole = board_.FirstHole(row); hole; hole = board_.NextHole(row, *hole)) {
        if (!IsFillable(board_, *hole, row.Y + 1)) return false;
    }
    return true;
}

std::optional<Span> GuideJob::onlyGapLeft(Span span, const DropList& falling) {
    const GuideBoard::Trial trial(board_);
    falling.DropAll(board_);
    const std::optional<Span> gap = board_.FirstHole(span);
    return gap && !board_.NextHole(span, *gap) ? gap : std::nullopt;
}

void GuideJob::addHint(Hint hint, Priority priority) {
    // A gum piece that has changed its shape may have its anchor off the board, which no code can express.
    if (std::min({hint.FromColumn, hint.ToColumn, hint.ToRow}) < 0) return;
    const int slot = result_[HintSlot::Last] + 1;
    // Once the list is full, further hints are dropped and the best slot stays as it is.
    if (slot == std::ssize(result_)) return;

    result_[slot] = hint.Code();
    result_[HintSlot::Last] = slot;
    // Strictly greater keeps the earliest of equals: with priorities 5, 10, 10 the second hint is
    // the best.
    if (priority > highestPriority_) {
        highestPriority_ = priority;
        result_[HintSlot::Best] = slot;
    }
}

}  // namespace zorvane
