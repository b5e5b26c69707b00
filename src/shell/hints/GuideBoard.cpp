/*
 * Keeps two views of the board in step, the piece on each cell and each piece's own list of cells,
 * and answers questions about holes, falls and slides from them. The Try methods check first and
 * then go through movePiece, which logs the move and shifts both views. A Trial notes the length
 * of that log, and when it ends takeBackTo undoes whatever was added since.
 */
#include "shell/hints/GuideBoard.h"

#include <algorithm>
#include <numeric>

namespace zorvane {

GuideBoard::GuideBoard(GuideBuffers& buffers) : buffers_(buffers) {
    // A counting sort of the filled cells by their piece.
    for (const int piece : buffers_.BoardData) {
        if (piece != NoPiece) ++firstBlock_[piece];
    }
    // With 2 cells for piece 0 and 3 for piece 1 the counts become the ends 2 and 5; the fill
    // below counts each down to its start, 0 and 2.
    std::partial_sum(firstBlock_.begin(), firstBlock_.end(), firstBlock_.begin());
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            if (const int piece = at({x, y}); piece != NoPiece)
                buffers_.Blocks[--firstBlock_[piece]] = {x, y};
        }
    }
}

std::optional<Int2> GuideBoard::FirstFilled(Int2 start, Int2 step) const {
    for (Int2 cell = start; contains(cell); cell += step) {
        if (at(cell) != NoPiece) return cell;
    }
    return std::nullopt;
}

bool GuideBoard::IsEmpty(Span span) const {
    for (int x = span.X; x < span.End(); ++x) {
        if (!IsEmpty(Int2{x, span.Y})) return false;
    }
    return true;
}

int GuideBoard::OnlyPieceIn(Span span) const {
    int only = NoPiece;
    for (int x = span.X; x < span.End(); ++x) {
        const int piece = PieceAt({x, span.Y});
        if (piece == NoPiece) continue;
        if (only != NoPiece && only != piece) return NoPiece;
        only = piece;
    }
    return only;
}

std::optional<Span> GuideBoard::FirstHole(Span span) const {
    Span hole{span.X, span.Y, 0};
    while (hole.X < span.End() && !IsEmpty(Int2{hole.X, hole.Y})) ++hole.X;
    while (hole.End() < span.End() && IsEmpty(Int2{hole.End(), hole.Y})) ++hole.Width;
    return hole.Width > 0 ? std::optional(hole) : std::nullopt;
}

std::optional<Span> GuideBoard::NextHole(Span span, Span hole) const {
    return FirstHole({hole.End(), span.Y, span.End() - hole.End()});
}

std::optional<Span> GuideBoard::Ceiling(Span span, int fromRow) const {
    for (span.Y = fromRow; span.Y < Height(); ++span.Y) {
        if (!IsEmpty(span)) return span;
    }
    return std::nullopt;
}

int GuideBoard::FloorDepth(Span span) const {
    int depth = 0;
    // The row below the board does not count as empty, which ends the loop. The span needs at
    // least one cell, since a width of zero counts as empty everywhere.
    for (--span.Y; IsEmpty(span); --span.Y) ++depth;
    return depth;
}

int GuideBoard::DropHeight(int piece) const {
    int height = Height();
    for (const Int2 cell : blocksOf(piece)) {
        // Cells resting on the piece's own cells are left out, as they would measure a depth of
        // zero.
        if (PieceAt({cell.x, cell.y - 1}) != piece)
            height = std::min(height, FloorDepth({cell.x, cell.y, 1}));
    }
    return height;
}

int GuideBoard::RowAfterDrop(int piece) const {
    int lowest = Height();
    for (const Int2 cell : blocksOf(piece)) lowest = std::min(lowest, cell.y);
    return lowest - DropHeight(piece);
}

bool GuideBoard::IsValidSlide(int piece, int distance) const {
    if (distance != 0 && HasAny(buffers_.PieceMask[piece], PieceMask::Lock)) return false;
    // Every step on the way must be free, so a piece cannot jump over another: -3 tests -3, -2 and
    // -1.
    for (int dx = distance; dx != 0; dx += dx < 0 ? 1 : -1) {
        if (!fits(piece, {dx, 0})) return false;
    }
    return true;
}

bool GuideBoard::TrySlidePiece(int piece, int distance) {
    if (!IsValidSlide(piece, distance)) return false;
    movePiece(piece, {distance, 0});
    return true;
}

bool GuideBoard::TryDropPiece(int piece) {
    const int height = DropHeight(piece);
    if (height > 0) movePiece(piece, {0, -height});
    return height > 0;
}

bool GuideBoard::TryPlacePiece(int piece, Int2 anchor) {
    const Int2 offset = anchor - AnchorOf(piece);
    if (!fits(piece, offset)) return false;
    movePiece(piece, offset);
    return true;
}

std::span<Int2> GuideBoard::blocksOf(int piece) const {
    return {buffers_.Blocks.data() + firstBlock_[piece], buffers_.Blocks.data() + firstBlock_[piece + 1]};
}

bool GuideBoard::fits(int piece, Int2 offset) const {
    return std::ranges::all_of(blocksOf(piece), [&](Int2 cell) { return IsFreeFor(piece, cell + offset); });
}

void GuideBoard::movePiece(int piece, Int2 offset) {
    moves_.Add({piece, offset});
    shiftBlocks(piece, offset);
}

void GuideBoard::shiftBlocks(int piece, Int2 offset) {
    // All old cells are cleared before any is written: moving columns 2 and 3 by one writes 3 and
    // 4, and a single pass could wipe 3 again.
    for (const Int2 cell : blocksOf(piece)) at(cell) = NoPiece;
    for (Int2& cell : blocksOf(piece)) at(cell += offset) = piece;
    buffers_.PiecePos[piece] += offset;
}

void GuideBoard::takeBackTo(int moveCount) {
    // Latest first: if one piece moved into a cell another had left, the reverse order would
    // overwrite it there and then clear the cell.
    while (moves_.Count() > moveCount) {
        const Move move = moves_.TakeLast();
        shiftBlocks(move.Piece, -move.Offset);
    }
}

}  // namespace zorvane
