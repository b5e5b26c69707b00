/*
 * Draws the pieces for the start and for each turn of a level. `DrawNext` first moves to the
 * collection that the score calls for, then settles the count, adds requested and special pieces,
 * and fills what is left by chance. `LoadLevel` has to come first, as all draws go through
 * `level_`. Both draws return the same `drawn_` list, which the next draw overwrites.
 */
#include "board/supply/SpawnDraw.h"

#include <utility>

#include "board/pieces/PieceData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "platform/Preferences.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/Config.h"
#include "shell/tuning/PrefabReference.h"

namespace zorvane {

// The level is kept by pointer and has to outlive its use here. `Rewind` leaves the emergency
// counters alone, so they are reset separately.
void SpawnDraw::LoadLevel(LevelData& level) {
    level_ = &level;
    Rewind();
    for (PieceCollection& collection : level.Collections) collection.ClearLastTurnData();
    spawnedEmergency_ = delayEmergencyCount_ = 0;
}

// Null adds nothing and returns false, which lets `fill` go on to the next kind of piece.
bool SpawnDraw::add(const PieceData* data) {
    if (data)
        drawn_.push_back({data, chance_.Range(0, 2) == 0 ? CellLayerColor::COLOR1 : CellLayerColor::COLOR2});
    return data != nullptr;
}

const std::vector<SpawnPieceData>& SpawnDraw::DrawStarters(int count) {
    drawn_.clear();
    for (int i = 0; i < count; ++i) add(level_->Collections.front().GetRandomPiece());
    return drawn_;
}

const std::vector<SpawnPieceData>& SpawnDraw::DrawNext(int booked) {
    drawn_.clear();
    takeOverCollections();
    const int count = drawCount();
    addFixedPieces();
    // A count of 4 with one booked and one fixed piece leaves 2 to fill. Zero or less fills
    // nothing, so fixed pieces may exceed the count.
    fill(count - booked - static_cast<int>(drawn_.size()));
    if (Global::Instance->GConfig->SortHighHeighFirst) sortTallestFirst();
    return drawn_;
}

void SpawnDraw::takeOverCollections() {
    // Doesn't stop at the first match: at a score of 500, ranges of 0, 100 and 400 lead through
    // collection 1 to 2, and each raises the event. The index never goes back here.
    for (std::size_t i = collectionIndex_ + 1; i < level_->Collections.size(); ++i) {
        if (level_->CollectionScoreRanges[i] > playStats_.Score) continue;
        collectionIndex_ = i;
        Collection().InheritLastTurnData();
        Global::Instance->GameE->OnChangeCollection.Raise(Collection());
    }
}

const PieceSpawnEntry& SpawnDraw::spawnEntry() {
    const PieceSpawnData& data = level_->SpawnData;
    const auto score = static_cast<float>(playStats_.Score);
    std::size_t& index = pieceSpawnEntryIndex_;
    // The remembered index can be ahead of the score; the first entry then serves and the index
    // stays.
    if (index + 1 < data.PointRanges.size() && data.PointRanges[index] > score) {
        Log::Error("Entry is null");
        return data.Entries.front();
    }
    while (index + 1 < data.PointRanges.size() && data.PointRanges[index + 1] <= score) ++index;
    return data.Entries[index];
}

// The first sum above the draw decides: odds of 0.5, 0.3 and 0.2 with a draw of 0.6 stop at k = 1,
// so 3 pieces.
int SpawnDraw::drawCount() {
    const std::vector<float>& odds = spawnEntry().NumberOfPiecePercent;
    const float draw = chance_.Range(0.0f, 1.0f);
    int count = 0;
    float sum = 0;
    for (int k = 0; k < std::ssize(odds) && count == 0; ++k) {
        sum += odds[k];
        if (sum > draw) count = k + 2;
    }
    // A request replaces the drawn count for one turn, as the exchange clears it. The tallies
    // below therefore count the final number.
    if (playStats_.RequestNumberOfPieceSpawn > 0)
        count = std::exchange(playStats_.RequestNumberOfPieceSpawn, 0);

    if (count == 2) ++playStats_.NumberOfSpawn2Pieces;
    if (count == 3) ++playStats_.NumberOfSpawn3Pieces;
    if (count == 4) ++playStats_.NumberOfSpawn4Pieces;
    return count;
}

void SpawnDraw::addFixedPieces() {
    for (const PieceData* requested : playStats_.RequestSpawnPiece) add(requested);
    playStats_.RequestSpawnPiece.clear();

    Preferences& prefs = *Global::Instance->Prefs;
    // The flag is kept in the preferences, so this piece is added once and not once per match.
    if (playStats_.GameMode == GameMode::Gum && prefs.GetInt(KeySpawnFirstGum) == 0) {
        prefs.SetInt(KeySpawnFirstGum, 1);
        add(Global::Instance->PrefabRef->Gum2x2Data);
    }

    const PieceCollection& collection = Collection();
    // The stack must be high enough, the delay run out, the allowance unspent and a piece on
    // offer. `CountDownEmergency` is what runs the delay down.
    if (playStats_.HighestPiecesPos >= collection.HeightRequire && delayEmergencyCount_ <= 0 &&
        static_cast<float>(spawnedEmergency_) < collection.EmergencyCount &&
        !collection.EmergencyPieces.empty()) {
        delayEmergencyCount_ =
            chance_.Range(collection.MinDelayUntilNextEmergency, collection.MaxDelayUntilNextEmergency);
        ++spawnedEmergency_;
        add(collection.GetRandomEmergency());
    }
}

// Each slot tries a help piece, then a hard one, then a random one. After one help or hard piece
// has come, that kind is no longer tried, so a turn gets at most one of each.
void SpawnDraw::fill(int slots) {
    bool hasHelp = false;
    bool hasHard = false;
    for (; slots > 0; --slots) {
        if (!hasHelp && add(Collection().TryGetHelpPiece(playStats_.TurnNumber))) {
            hasHelp = true;
        } else if (!hasHard && add(Collection().TryGetHardPiece(playStats_.TurnNumber))) {
            hasHard = true;
        } else {
            add(Collection().GetRandomPiece());
        }
    }
}

// Heights 1, 3, 2 become 3, 1, 2 and then 3, 2, 1.
void SpawnDraw::sortTallestFirst() {
    // Spelt out, so that equal heights fall in the same order with every standard library.
    for (auto first = drawn_.begin(); first != drawn_.end(); ++first) {
        for (auto later = first + 1; later != drawn_.end(); ++later) {
            if (first->Data->Height() < later->Data->Height()) std::iter_swap(first, later);
        }
    }
}

}  // namespace zorvane
