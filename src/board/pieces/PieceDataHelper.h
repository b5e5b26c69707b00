#pragma once

#include <unordered_map>

#include "board/pieces/PieceNode.h"

namespace zorvane {

class PieceCollection;
struct PieceData;

/// Turns authored pieces into block graphs, each once.
class PieceDataHelper {
public:
    void Init(const PieceCollection& collection);
    /// The blocks that hang together with the first one, breadth first.
    const PieceNode& GetPieceNode(const PieceData& data);

private:
    std::unordered_map<const PieceData*, PieceNode> pieceNodes_;
};

}  // namespace zorvane
