#pragma once

#include <optional>
#include <span>

#include "shell/hints/GuideBuffers.h"
#include "shell/hints/ScratchList.h"

namespace zorvane {

/// Cells side by side in one row.
struct Span {
    int X;
    int Y;
    int Width;

    /// The column just past the last cell.
    int End() const { return X + Width; }
};

/// The copy of the board on which the hint search tries its moves. Pieces are named by their index. Outside
/// the board there is no piece, and no room for one.
class GuideBoard {
public:
    static constexpr int NoPiece = GuideBuffers::NoPiece;

    /// Takes back, when it ends, every move made while it lived.
    class Trial {
    public:
        explicit Trial(GuideBoard& board) : board_(board), movesBefore_(board.moves_.Count()) {}
        ~Trial() { board_.takeBackTo(movesBefore_); }
        Trial(const Trial&) = delete;
        Trial& operator=(const Trial&) = delete;

    private:
        GuideBoard& board_;
        int movesBefore_;
    };

    explicit GuideBoard(GuideBuffers& buffers);

    int Width() const { return buffers_.Width; }
    int Height() const { return buffers_.Height; }

    // Cells.
    int PieceAt(Int2 cell) const { return contains(cell) ? at(cell) : NoPiece; }
    bool IsEmpty(Int2 cell) const { return contains(cell) && at(cell) == NoPiece; }
    bool IsFreeFor(int piece, Int2 cell) const { return IsEmpty(cell) || PieceAt(cell) == piece; }
    /// The first cell with a piece on it, going from `start`, which counts, in steps of `step`.
    std::optional<Int2> FirstFilled(Int2 start, Int2 step) const;

    // Spans.
    Span Row(int y) const { return {0, y, Width()}; }
    bool IsEmpty(Span span) const;
    /// The piece in `span`, when there is exactly one.
    int OnlyPieceIn(Span span) const;
    /// The leftmost run of empty cells in `span`.
    std::optional<Span> FirstHole(Span span) const;
    /// The run that follows `hole` in `span`.
    std::optional<Span> NextHole(Span span, Span hole) const;
    /// The columns of `span` in the first row from `fromRow` up where they hold anything.
    std::optional<Span> Ceiling(Span span, int fromRow) const;
    /// How many rows below `span` are empty all across it.
    int FloorDepth(Span span) const;

    // Pieces.
    PieceShape ShapeOf(int piece) const { return buffers_.PieceShape[piece]; }
    Int2 AnchorOf(int piece) const { return buffers_.PiecePos[piece]; }
    int DropHeight(int piece) const;
    /// The piece's lowest row once it has dropped.
    int RowAfterDrop(int piece) const;
    /// Whether the player could drag the piece that far. Not moving it at all is always allowed.
    bool IsValidSlide(int piece, int distance) const;

    // Moves, for use during a trial. Each says whether it was made.
    bool TrySlidePiece(int piece, int distance);
    bool TryDropPiece(int piece);
    /// Straight to that anchor, whatever stands in between.
    bool TryPlacePiece(int piece, Int2 anchor);

private:
    struct Move {
        int Piece;
        Int2 Offset;
    };

    bool contains(Int2 cell) const {
        return cell.x >= 0 && cell.x < Width() && cell.y >= 0 && cell.y < Height();
    }
    int& at(Int2 cell) const { return buffers_.BoardData[buffers_.Pos(cell.x, cell.y)]; }
    std::span<Int2> blocksOf(int piece) const;
    bool fits(int piece, Int2 offset) const;
    void movePiece(int piece, Int2 offset);
    void shiftBlocks(int piece, Int2 offset);
    void takeBackTo(int moveCount);

    GuideBuffers& buffers_;
    /// Where each piece's cells begin in `Blocks`; they end where the next piece's begin.
    std::array<int, GuideBuffers::MaxPieces + 1> firstBlock_{};
    /// No trial moves a piece twice.
    ScratchList<Move, GuideBuffers::MaxPieces> moves_;
};

}  // namespace zorvane
