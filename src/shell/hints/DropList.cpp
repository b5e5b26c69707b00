/*
 * Gathers the pieces over a hole or over a row's empty cells, each once, sorts them by a key and
 * lets them fall on the board in that order.
 */
#include "shell/hints/DropList.h"

#include <algorithm>

namespace zorvane {

DropList DropList::LowestOver(const GuideBoard& board, Span hole) {
    DropList list;
    for (int x = hole.X; x < hole.End(); ++x) {
        const std::optional<Int2> cell = board.FirstFilled({x, hole.Y + 1}, {0, 1});
        if (!cell) continue;
        // A piece anchored in row 4 gets 3997 if it falls 3 rows and 3999 if it falls 1, both
        // before row 5; this needs falls below 1000.
        const int piece = board.PieceAt(*cell);
        // By row, and within a row the longest fall first.
        list.add(piece, board.AnchorOf(piece).y * 1000 - board.DropHeight(piece));
    }
    list.sort();
    return list;
}

DropList DropList::AllOver(const GuideBoard& board, Span row) {
    DropList list;
    for (int x = row.X; x < row.End(); ++x) {
        if (!board.IsEmpty(Int2{x, row.Y})) continue;
        for (int y = row.Y + 1; y < board.Height(); ++y) {
            if (const int piece = board.PieceAt({x, y}); piece != GuideBoard::NoPiece) list.add(piece, y);
        }
    }
    list.sort();
    return list;
}

bool DropList::Contains(int piece) const {
    return std::ranges::find(entries_, piece, &Entry::Piece) != entries_.end();
}

void DropList::DropAll(GuideBoard& board) const {
    // Each fall is measured on the board the earlier ones left, so a piece can come down into room
    // just vacated.
    for (const Entry& entry : entries_) board.TryDropPiece(entry.Piece);
}

void DropList::add(int piece, int sortValue) {
    // A piece over several cells keeps the value of its first sighting.
    if (!Contains(piece)) entries_.Add({piece, sortValue});
}

// Not std::sort: the order of ties decides what lands where, and must be the same on every machine.
void DropList::sort() {
    for (Entry* place = entries_.begin(); place != entries_.end(); ++place) {
        for (Entry* later = place + 1; later != entries_.end(); ++later) {
            if (later->SortValue < place->SortValue) std::swap(*place, *later);
        }
    }
}

}  // namespace zorvane
