/*
 * Works out everything about a piece's blocks from their positions: the box around them, the name
 * of their shape, and which of them touch. Links and sides are derived values, so they go stale
 * when a block moves and stay so until ReconstructConnect runs again.
 */
#include "board/pieces/PieceNode.h"

#include <glm/common.hpp>

#include <algorithm>

namespace zorvane {
namespace {

constexpr int OutlineSize = 3;

/// Three rows of three bits, the top row first. Within a row the leftmost cell is the highest bit.
constexpr std::pair<unsigned, PieceShape> outlines[] = {
    {0b000'000'100, PieceShape::P1x1},  {0b000'100'100, PieceShape::P1x2},
    {0b100'100'100, PieceShape::P1x3},  {0b000'000'110, PieceShape::P2x1},
    {0b000'110'110, PieceShape::P2x2},  {0b000'000'111, PieceShape::P3x1},
    {0b000'100'110, PieceShape::L1},    {0b000'010'110, PieceShape::L2},
    {0b000'110'010, PieceShape::L3},    {0b000'110'100, PieceShape::L4},
    {0b100'100'110, PieceShape::GumL1}, {0b010'010'110, PieceShape::GumL2},
    {0b110'010'010, PieceShape::GumL3}, {0b110'100'100, PieceShape::GumL4},
    {0b100'110'010, PieceShape::GumZ1}, {0b010'110'100, PieceShape::GumZ2},
    {0b100'110'100, PieceShape::GumT1}, {0b010'110'010, PieceShape::GumT2},
};

}  // namespace

void PieceNodeConnect::UpdateSide() {
    Side = NodeSide::None;
    for (const NodeDirection& direction : NodeDirections) {
        // Index 0 is a real neighbour; only -1 means that there is none.
        if (this->*direction.Link >= 0) Side |= direction.Side;
    }
}

int PieceNode::IndexAt(Int2 posInPiece) const {
    const auto found = std::ranges::find(NodeConnects, posInPiece, &PieceNodeConnect::PosInPiece);
    return found == NodeConnects.end() ? -1 : static_cast<int>(found - NodeConnects.begin());
}

Int2 PieceNode::Lowest() const {
    // Needs at least one block, as does Highest.
    Int2 lowest = NodeConnects.front().PosInPiece;
    for (const PieceNodeConnect& block : NodeConnects) lowest = glm::min(lowest, block.PosInPiece);
    return lowest;
}

Int2 PieceNode::Highest() const {
    Int2 highest = NodeConnects.front().PosInPiece;
    for (const PieceNodeConnect& block : NodeConnects) highest = glm::max(highest, block.PosInPiece);
    return highest;
}

PieceShape PieceNode::Outline() const {
    // Measuring from the corner makes the result independent of where the anchor lies.
    const Int2 corner = Lowest();
    unsigned bits = 0;
    for (const PieceNodeConnect& block : NodeConnects) {
        const Int2 p = block.PosInPiece - corner;
        // Anything longer than three cells, such as four in a row, would spill out of its bits and
        // has no name.
        if (p.x >= OutlineSize || p.y >= OutlineSize) return PieceShape::None;
        // Blocks at (0, 0), (1, 0) and (0, 1) set 100, 010 and 100'000, together 000'100'110,
        // which is L1.
        bits |= 0b100u >> p.x << OutlineSize * p.y;
    }
    const auto* found = std::ranges::find(outlines, bits, &std::pair<unsigned, PieceShape>::first);
    return found == std::end(outlines) ? PieceShape::None : found->second;
}

void PieceNode::ReconstructConnect() {
    for (int i = 0; i < Count(); ++i) {
        PieceNodeConnect& block = NodeConnects[i];
        block.Index = i;
        for (const NodeDirection& direction : NodeDirections) {
            block.*direction.Link = IndexAt(block.PosInPiece + direction.Step);
        }
        // Comes after all four links are written, since the sides are read from them.
        block.UpdateSide();
    }
}

}  // namespace zorvane
