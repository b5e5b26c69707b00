#pragma once

#include "shell/hints/GuideBoard.h"

namespace zorvane {

/// The pieces that would come down into a row's holes, in the order in which the search lets them fall.
class DropList {
public:
    /// The lowest piece over each cell of the hole.
    static DropList LowestOver(const GuideBoard& board, Span hole);
    /// Every piece over any empty cell of the row.
    static DropList AllOver(const GuideBoard& board, Span row);

    bool Contains(int piece) const;
    void DropAll(GuideBoard& board) const;

private:
    struct Entry {
        int Piece;
        int SortValue;
    };

    void add(int piece, int sortValue);
    void sort();

    ScratchList<Entry, GuideBuffers::MaxPieces> entries_;
};

}  // namespace zorvane
