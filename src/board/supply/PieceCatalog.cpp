/*
 * Reads pieces and levels from data nodes and refuses bad entries at the node that holds them. The
 * pieces come first, in the constructor; levels added later name them by key and keep pointers to
 * them. Those pointers and the returned level references hold because both live in maps, whose
 * elements stay put as others are added.
 */
#include "board/supply/PieceCatalog.h"

#include <numeric>

#include "engine/assets/DataNode.h"
#include "platform/Files.h"

namespace zorvane {

namespace {

/// From a picture: rows of '#' and '.', the top row first.
void readBlocks(BlockGrid& grid, const DataNode& picture) {
    // The first row sets the width that all the others must match, so it is checked before the
    // grid is sized.
    const std::vector<DataNode> rows = picture.Items();
    if (rows.empty() || rows[0].Text().empty()) picture.Fail("is empty");
    grid.NewBlock(static_cast<int>(rows[0].Text().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < grid.Height(); ++y) {
        // The picture starts at the top but grid row 0 is the bottom: with 3 rows, y = 0 reads
        // `rows[2]`.
        const DataNode& row = rows[grid.Height() - 1 - y];
        const std::string cells = row.Text();
        if (std::ssize(cells) != grid.Width()) row.Fail("is not as wide as the first row");
        // Anything but '#' counts as an empty cell.
        for (int x = 0; x < grid.Width(); ++x)
            grid.At(x, y) = cells[x] == '#' ? LayerType::Normal : LayerType::None;
    }
}

PieceSpawnData readSpawnData(const DataNode& data) {
    PieceSpawnData spawnData;
    for (const DataNode& range : data.Items()) {
        spawnData.PointRanges.push_back(range["from"].Float());
        const std::vector<float> odds = range["odds"].Floats(range["odds"].Items().size());
        // The tolerance allows for decimal odds whose float sum isn't exactly 1.
        if (std::abs(std::accumulate(odds.begin(), odds.end(), 0.0f) - 1) > 1e-3f)
            range["odds"].Fail("must add up to 1");
        spawnData.Entries.push_back({odds});
    }
    // The spawn code reads the first entry without asking, so there has to be one.
    if (spawnData.Entries.empty()) data.Fail("is empty");
    return spawnData;
}

}  // namespace

PieceCatalog::PieceCatalog(const DataNode& pieces) {
    everything_.Name = "Everything";
    for (const DataNode& entry : pieces.Items()) {
        PieceData& piece = pieces_[entry.Key()];
        piece.Name = entry.Key();
        piece.Mask = entry["kind"].Enum<PieceMask>();
        piece.Shape = entry["shape"].Enum<PieceShape>();
        if (entry.Has("packed")) piece.PackedMask = entry["packed"].Enum<PieceMask>();
        readBlocks(piece, entry["blocks"]);
        // Equal weights give each piece the same odds.
        everything_.Pieces.push_back({&piece, 1});
    }
}

const PieceData& PieceCatalog::Piece(std::string_view name) const {
    const auto found = pieces_.find(name);
    if (found == pieces_.end()) throw AssetError("There is no piece named " + std::string(name));
    return found->second;
}

// Checks the key first, so that an unknown name is reported at the entry that used it and not as a
// bare lookup error.
const PieceData& PieceCatalog::pieceNamedBy(const DataNode& entry) const {
    if (!pieces_.contains(entry.Key())) entry.Fail("is not a piece");
    return Piece(entry.Key());
}

// A list that passes has at least one piece and a total weight above 0, as a weighted draw needs.
std::vector<WeightedPiece> PieceCatalog::readWeighted(const DataNode& data) const {
    std::vector<WeightedPiece> pieces;
    for (const DataNode& entry : data.Items()) {
        if (entry.Float() <= 0) entry.Fail("must be above 0");
        pieces.push_back({&pieceNamedBy(entry), entry.Float()});
    }
    if (pieces.empty()) data.Fail("is empty");
    return pieces;
}

// May be empty, unlike a weighted list: a timed draw then simply finds nothing.
std::vector<TimedPiece> PieceCatalog::readTimed(const DataNode& data) const {
    std::vector<TimedPiece> pieces;
    for (const DataNode& entry : data.Items()) {
        pieces.push_back({&pieceNamedBy(entry), entry["every"].Int(), entry["slack"].Int()});
    }
    return pieces;
}

PieceCollection PieceCatalog::readCollection(const DataNode& data) const {
    PieceCollection collection;
    collection.Name = data["name"].Text();
    collection.Pieces = readWeighted(data["pieces"]);
    // Each collection gets the same hammer, so the pieces have to include one keyed "Hammer", or
    // reading any level throws.
    collection.SpecialShatter = &Piece("Hammer");
    if (data.Has("help")) collection.HelpPieces = readTimed(data["help"]);
    if (data.Has("hard")) collection.HardPieces = readTimed(data["hard"]);
    // Without this block `EmergencyPieces` stays empty, which keeps `SpawnDraw` from giving any.
    if (data.Has("emergency")) {
        const DataNode emergency = data["emergency"];
        collection.EmergencyPieces = readWeighted(emergency["pieces"]);
        emergency.Override("height", collection.HeightRequire);
        emergency.Override("count", collection.EmergencyCount);
        emergency.Override("minDelay", collection.MinDelayUntilNextEmergency);
        emergency.Override("maxDelay", collection.MaxDelayUntilNextEmergency);
    }
    return collection;
}

// A name used before replaces that level in its place, so references to it then see the new
// contents.
LevelData& PieceCatalog::AddLevel(const std::string& name, const DataNode& data) {
    LevelData& level = levels_[name] = {.Name = name, .SpawnData = readSpawnData(data["spawn"])};
    data.Override("startingPieces", level.StartingPieceCount);
    for (const DataNode& collection : data["collections"].Items()) {
        // The two lists grow together, as they are matched by index. The first collection is in
        // use from the start, whatever its `from` says.
        level.Collections.push_back(readCollection(collection));
        level.CollectionScoreRanges.push_back(collection["from"].Int());
    }
    if (level.Collections.empty()) data["collections"].Fail("is empty");
    return level;
}

}  // namespace zorvane
