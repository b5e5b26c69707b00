#pragma once

#include "shell/hints/GuideBoard.h"
#include "shell/hints/Hint.h"

namespace zorvane {

class DropList;

/// The hint search: it goes up the board row by row and lists the moves that promise to complete one. It
/// touches nothing but its buffers, so any thread may run it, and it leaves the board in them as it found it.
class GuideJob {
public:
    /// Writes the hint list into `buffers.Result`.
    static void Execute(GuideBuffers& buffers);

private:
    /// The best hint is the first of the highest priority.
    enum class Priority {
        None = 0,
        SimpleDrop = 5,
        SimpleDrag = 10,
        SlideForOtherDrop = 20,
        ShiftHole = 25,
        DragAndDropOneHole = 40,
    };

    explicit GuideJob(GuideBuffers& buffers);

    void checkRow(Span row);
    void checkHole(Span hole);
    void checkDrop(Span hole, Span ceiling);
    void checkSlideForOtherDrop(Span hole, Span ceiling, int blocker);
    void checkShiftHole(Span hole);
    void checkMergeHole(Span left, Span right);
    void tryCheckShiftHole(int piece, int reach, int y);
    void checkDragAndDropOneHole(Span span, const DropList& falling);

    bool areAllHolesFillable(Span row) const;
    std::optional<Span> onlyGapLeft(Span span, const DropList& falling);
    void addHint(Hint hint, Priority priority);

    GuideBoard board_;
    std::span<int> result_;
    Priority highestPriority_ = Priority::None;
};

}  // namespace zorvane
