/*
 * Grows a block graph from the first filled cell of an authored grid and caches it by the address
 * of its data. Blocks that do not connect to that cell by a side are left out.
 */
#include "board/pieces/PieceDataHelper.h"

#include "board/pieces/PieceData.h"
#include "board/supply/PieceCollection.h"

namespace zorvane {
namespace {

Int2 firstBlock(const PieceData& data) {
    for (int x = 0; x < data.Width(); ++x) {
        for (int y = 0; y < data.Height(); ++y) {
            if (data.HasBlock({x, y})) return {x, y};
        }
    }
    return {0, 0};
}

PieceNode floodFill(const PieceData& data) {
    const Int2 seed = firstBlock(data);
    PieceNode node{{{seed, data.At(seed.x, seed.y)}}, data.Width(), data.Height()};
    // The list is result and queue in one: blocks appended here are visited by this same loop, and
    // IndexAt keeps any from entering twice.
    for (int i = 0; i < node.Count(); ++i) {
        for (const NodeDirection& direction : NodeDirections) {
            const Int2 next = node.NodeConnects[i].PosInPiece + direction.Step;
            if (data.HasBlock(next) && node.IndexAt(next) < 0) node.NodeConnects.push_back({next});
        }
    }
    node.ReconstructConnect();
    return node;
}

}  // namespace

void PieceDataHelper::Init(const PieceCollection& collection) {
    for (const WeightedPiece& entry : collection.Pieces) GetPieceNode(*entry.Data);
}

const PieceNode& PieceDataHelper::GetPieceNode(const PieceData& data) {
    const auto [entry, isNew] = pieceNodes_.try_emplace(&data);
    if (isNew) entry->second = floodFill(data);
    // References into an unordered_map survive later insertions.
    return entry->second;
}

}  // namespace zorvane
