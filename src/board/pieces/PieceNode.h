#pragma once

#include <vector>

#include "board/cells/LayerTypes.h"
#include "board/pieces/PieceShape.h"
#include "engine/base/Math.h"

namespace zorvane {

/// The sides on which a block has a neighbour. Four digits stand for right, down, left and up: 1 is open.
enum class NodeSide {
    None = 0,
    Right = 2,
    Down = 4,
    Left = 8,
    Up = 16,
    Side1111 = None,
    Side0111 = Right,
    Side1011 = Down,
    Side0011 = Right | Down,
    Side1101 = Left,
    Side0101 = Right | Left,
    Side1001 = Down | Left,
    Side1110 = Up,
    Side0110 = Right | Up,
    Side1010 = Down | Up,
    Side0010 = Right | Down | Up,
    Side1100 = Left | Up,
    Side1000 = Down | Left | Up,
    Side0000 = Right | Down | Left | Up,
};

template <>
inline constexpr bool IsFlags<NodeSide> = true;

/// One block of a piece. Its neighbours are indices into the piece's blocks, or -1.
struct PieceNodeConnect {
    /// From the piece's anchor.
    Int2 PosInPiece{0, 0};
    LayerType Layer = LayerType::Normal;
    int Index = -1;
    int IndexNodeRight = -1;
    int IndexNodeDown = -1;
    int IndexNodeLeft = -1;
    int IndexNodeUp = -1;
    NodeSide Side = NodeSide::None;

    void UpdateSide();
};

struct NodeDirection {
    NodeSide Side;
    Int2 Step;
    int PieceNodeConnect::*Link;
};

inline constexpr NodeDirection NodeDirections[] = {
    {NodeSide::Right, {1, 0}, &PieceNodeConnect::IndexNodeRight},
    {NodeSide::Down, {0, -1}, &PieceNodeConnect::IndexNodeDown},
    {NodeSide::Left, {-1, 0}, &PieceNodeConnect::IndexNodeLeft},
    {NodeSide::Up, {0, 1}, &PieceNodeConnect::IndexNodeUp},
};

/// A piece's blocks. Their order never changes: block i is drawn by its display's layer i.
struct PieceNode {
    std::vector<PieceNodeConnect> NodeConnects;
    /// As authored; they do not follow blocks that move.
    int Width = 0;
    int Height = 0;

    int Count() const { return static_cast<int>(NodeConnects.size()); }
    /// -1 when no block is there.
    int IndexAt(Int2 posInPiece) const;
    /// The corners of the box around the blocks.
    Int2 Lowest() const;
    Int2 Highest() const;
    /// The shape that the blocks make as they stand; a square is `P2x2`. `None` for one without a name.
    PieceShape Outline() const;

    /// Numbers the blocks, and links every two that touch.
    void ReconstructConnect();
};

}  // namespace zorvane
