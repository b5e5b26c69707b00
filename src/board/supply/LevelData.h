#pragma once

#include "board/supply/PieceCollection.h"

namespace zorvane {

struct PieceSpawnEntry {
    /// The odds of a turn with two pieces, then with three, and so on.
    std::vector<float> NumberOfPiecePercent;
};

/// How many pieces a turn brings: `Entries[k]` holds from a score of `PointRanges[k]` on.
struct PieceSpawnData {
    std::vector<float> PointRanges;
    std::vector<PieceSpawnEntry> Entries;
};

/// A match's supply of pieces: `Collections[i]` takes over at a score of `CollectionScoreRanges[i]`.
struct LevelData {
    std::string Name;
    std::vector<PieceCollection> Collections;
    std::vector<int> CollectionScoreRanges;
    PieceSpawnData SpawnData;
    int StartingPieceCount = 5;
};

}  // namespace zorvane
