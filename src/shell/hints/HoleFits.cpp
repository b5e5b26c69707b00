#include "shell/hints/HoleFits.h"

#include <algorithm>
#include <limits>

namespace zorvane {
namespace {

using enum PieceShape;

/// How a piece sits in the hole that it fills.
enum class Seat {
    Floor,  ///< It sinks to the hole's floor.
    Hook,   ///< A corner's foot is in the hole, and its overhang rests on the edge.
    Step,   ///< A corner's top is in the hole, and its foot in a dip below.
};

struct Fit {
    PieceShape Shape;
    int HoleWidth;
    /// How many empty rows there may be below the hole.
    int MaxFloorDepth;
    Seat Sits;
    bool IsDragged;
};

constexpr int AnyDepth = std::numeric_limits<int>::max();

//    L1  #.    L2  .#    L3  ##    L4  ##
//        ##        ##        .#        #.
// clang-format off
constexpr Fit Fits[] = {
    // shape  hole  depth     seat         dragged too
    {P1x1,    1,    0,        Seat::Floor, true},
    {P1x2,    1,    1,        Seat::Floor, true},
    {P1x3,    1,    2,        Seat::Floor, true},
    {L3,      1,    AnyDepth, Seat::Hook,  true},
    {L4,      1,    AnyDepth, Seat::Hook,  true},
    {P2x1,    2,    0,        Seat::Floor, true},
    {P2x2,    2,    1,        Seat::Floor, false},
    {L1,      2,    0,        Seat::Floor, true},
    {L2,      2,    0,        Seat::Floor, true},
    {L3,      2,    1,        Seat::Step,  true},
    {L4,      2,    1,        Seat::Step,  true},
    {P3x1,    3,    0,        Seat::Floor, true},
};
// clang-format on

const Fit* fitOf(PieceShape shape, Span hole) {
    const auto matches = [&](const Fit& fit) { return fit.Shape == shape && fit.HoleWidth == hole.Width; };
    const Fit* fit = std::ranges::find_if(Fits, matches);
    return fit == std::end(Fits) ? nullptr : fit;
}

bool isColumnFree(const GuideBoard& board, int piece, int x, int fromRow, int toRow) {
    for (int y = fromRow; y <= toRow; ++y) {
        if (!board.IsFreeFor(piece, {x, y})) return false;
    }
    return true;
}

/// Whether a corner that sinks into row `y` stops there, with its foot in the row below.
bool isStep(const GuideBoard& board, int footX, int overhangX, int y) {
    const bool stops = !board.IsEmpty(Int2{overhangX, y - 1}) || !board.IsEmpty(Int2{footX, y - 2});
    return stops && board.IsEmpty(Int2{footX, y - 1});
}

/// Where the piece's anchor ends when it comes down into the hole from the row it is in.
std::optional<Int2> landingOf(const GuideBoard& board, Span hole, int piece, const Fit& fit) {
    const int depth = board.FloorDepth(hole);
    if (depth > fit.MaxFloorDepth) return std::nullopt;

    // Columns within a corner's box.
    const int foot = fit.Shape == L3 ? 1 : 0;
    const int overhang = 1 - foot;
    switch (fit.Sits) {
        case Seat::Floor: return Int2{hole.X, hole.Y - depth};
        case Seat::Hook:
            if (!isColumnFree(board, piece, hole.X - foot + overhang, hole.Y + 1, board.AnchorOf(piece).y))
                break;
            return Int2{hole.X - foot, hole.Y};
        case Seat::Step:
            if (!isStep(board, hole.X + foot, hole.X + overhang, hole.Y)) break;
            return Int2{hole.X, hole.Y - 1};
    }
    return std::nullopt;
}

bool isFilledByOnePiece(const GuideBoard& board, Span hole, int fromRow) {
    const std::optional<Span> ceiling = board.Ceiling(hole, fromRow);
    const int piece = ceiling ? board.OnlyPieceIn(*ceiling) : GuideBoard::NoPiece;
    return piece != GuideBoard::NoPiece && DropFillRow(board, hole, piece);
}

/// The drag of the piece on `cell`, which must be in the piece's bottom row.
std::optional<Hint> dragInto(const GuideBoard& board, Span hole, Int2 cell) {
    const int piece = board.PieceAt(cell);
    const Int2 anchor = board.AnchorOf(piece);
    if (anchor.y != cell.y || anchor.x == hole.X) return std::nullopt;

    const Fit* fit = fitOf(board.ShapeOf(piece), hole);
    if (!fit || !fit->IsDragged) return std::nullopt;
    // Its overhang would come to rest on whatever stands there.
    if (fit->Shape == L4 && !board.IsFreeFor(piece, {hole.X + 1, anchor.y})) return std::nullopt;

    const std::optional<Int2> landing = landingOf(board, hole, piece, *fit);
    if (!landing || !board.IsValidSlide(piece, landing->x - anchor.x)) return std::nullopt;
    return Hint{piece, anchor.x, landing->x, landing->y};
}

}  // namespace

int GetPieceWidth(PieceShape shape) {
    if (shape < P1x1 || shape > GumT2) return -1;
    if (shape == P3x1) return 3;
    return shape == P1x1 || shape == P1x2 || shape == P1x3 ? 1 : 2;
}

std::optional<int> DropFillRow(const GuideBoard& board, Span hole, int piece) {
    const Fit* fit = fitOf(board.ShapeOf(piece), hole);
    const std::optional<Int2> landing = fit ? landingOf(board, hole, piece, *fit) : std::nullopt;
    if (!landing || landing->x != board.AnchorOf(piece).x) return std::nullopt;
    return landing->y;
}

bool IsFillable(const GuideBoard& board, Span hole, int fromRow) {
    constexpr int widestFillable = 7;
    if (hole.Width > widestFillable) return false;
    for (int width = 1; width <= std::min(hole.Width, WidestFit); ++width) {
        if (!isFilledByOnePiece(board, {hole.X, hole.Y, width}, fromRow)) continue;
        const Span rest{hole.X + width, hole.Y, hole.Width - width};
        if (rest.Width == 0 || IsFillable(board, rest, fromRow)) return true;
    }
    return false;
}

DragCandidates FindDragCandidates(const GuideBoard& board, Span hole, int topRow) {
    DragCandidates candidates;
    for (int y = hole.Y + 1; y <= topRow; ++y) {
        const auto nearest = {board.FirstFilled({hole.X, y}, {-1, 0}),
                              board.FirstFilled({hole.X + 1, y}, {1, 0})};
        for (const std::optional<Int2>& cell : nearest) {
            if (const auto drag = cell ? dragInto(board, hole, *cell) : std::nullopt) candidates.Add(*drag);
        }
    }
    return candidates;
}

}  // namespace zorvane
