#pragma once

#include <map>

#include "board/pieces/PieceData.h"
#include "board/supply/LevelData.h"

namespace zorvane {

class DataNode;

/// Every authored piece and level, checked as it is read.
class PieceCatalog {
public:
    explicit PieceCatalog(const DataNode& pieces);

    /// Throws an `AssetError` for a name it does not have.
    const PieceData& Piece(std::string_view name) const;
    /// One of each piece.
    PieceCollection& Everything() { return everything_; }
    LevelData& AddLevel(const std::string& name, const DataNode& data);

private:
    const PieceData& pieceNamedBy(const DataNode& entry) const;
    std::vector<WeightedPiece> readWeighted(const DataNode& data) const;
    std::vector<TimedPiece> readTimed(const DataNode& data) const;
    PieceCollection readCollection(const DataNode& data) const;

    std::map<std::string, PieceData, std::less<>> pieces_;
    std::map<std::string, LevelData> levels_;
    PieceCollection everything_;
};

}  // namespace zorvane
