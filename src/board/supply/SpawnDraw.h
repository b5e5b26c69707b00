#pragma once

#include <vector>

#include "board/cells/LayerTypes.h"
#include "board/supply/LevelData.h"
#include "shell/Global.h"

namespace zorvane {

/// A piece that has been drawn and has yet to find its place.
struct SpawnPieceData {
    const PieceData* Data = nullptr;
    CellLayerColor Color = CellLayerColor::COLOR1;
};

/// Decides which pieces a level brings, and how many. Where they go is `SpawnPlacement`'s business.
class SpawnDraw {
public:
    static constexpr std::string_view KeySpawnFirstGum = "Key_SpawnFirstGum";

    LevelData* Level() const { return level_; }
    PieceCollection& Collection() const { return level_->Collections[collectionIndex_]; }

    void LoadLevel(LevelData& level);
    /// Back to the level's first collection and odds.
    void Rewind() { collectionIndex_ = pieceSpawnEntryIndex_ = 0; }
    void CountDownEmergency() { delayEmergencyCount_ -= delayEmergencyCount_ > 0 ? 1 : 0; }

    const std::vector<SpawnPieceData>& DrawStarters(int count);
    /// The next turn's pieces, tallest first. `booked` of the turn's places are taken already.
    const std::vector<SpawnPieceData>& DrawNext(int booked);

private:
    void takeOverCollections();
    const PieceSpawnEntry& spawnEntry();
    int drawCount();
    void addFixedPieces();
    void fill(int slots);
    void sortTallestFirst();
    bool add(const PieceData* data);

    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
    Random& chance_ = *Global::Instance->Chance;

    LevelData* level_ = nullptr;
    std::size_t collectionIndex_ = 0;
    std::size_t pieceSpawnEntryIndex_ = 0;
    int spawnedEmergency_ = 0;
    int delayEmergencyCount_ = 0;
    std::vector<SpawnPieceData> drawn_;
};

}  // namespace zorvane
