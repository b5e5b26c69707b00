#pragma once

#include "shell/hints/GuideBoard.h"
#include "shell/hints/Hint.h"

/// Which shapes fill which holes, by dropping straight down or by being dragged over them first.
namespace zorvane {

/// The widest hole that a single piece fills.
inline constexpr int WidestFit = 3;

using DragCandidates = ScratchList<Hint, 50>;

/// In cells; -1 for `None`.
int GetPieceWidth(PieceShape shape);

/// The row in which the piece's anchor lands, if dropping it where it stands fills the hole.
std::optional<int> DropFillRow(const GuideBoard& board, Span hole, int piece);

/// Whether the lowest pieces from `fromRow` up fill the whole hole between them when they drop.
bool IsFillable(const GuideBoard& board, Span hole, int fromRow);

/// The slides that bring a piece over the hole so that it fills it, from the rows up to `topRow`. Lower rows
/// come first, and in each the left before the right.
DragCandidates FindDragCandidates(const GuideBoard& board, Span hole, int topRow);

}  // namespace zorvane
