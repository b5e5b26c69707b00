/*
 * Checks which pieces the game supplies, when and where. Most tests load a small level written
 * inline as JSON, set the score, turn or mode in the statistics, and then read the kinds that
 * Spawn returns. The others cover booked hammers, saving and restoring of hanging pieces, and the
 * messages for faulty levels.
 */
#include "board/LevelManager.h"
#include "board/supply/PieceCatalog.h"
#include "engine/assets/DataNode.h"
#include "platform/Files.h"
#include "shell/tuning/PrefabReference.h"
#include "support/MatchTest.h"

namespace zorvane {
namespace {

using testing::Each;
using testing::ElementsAre;

class Supply : public MatchTest {
protected:
    void SetUp() override { Arrange({}); }

    static LevelManager& Levels() { return *Locator().LevelMgr; }

    // Wraps the given parts in a level with a single spawn entry that holds from score 0. The
    // doubled braces in the text are fmt's way to write one brace.
    static void Load(std::string_view collections, std::string_view odds = "[1]") {
        const std::string text =
            fmt::format(R"({{"spawn": [{{"from": 0, "odds": {}}}], "collections": {}}})", odds, collections);
        Levels().LoadLevel(
            Locator().PrefabRef->Catalog->AddLevel("Test", DataNode::Parse("test.json", text)));
    }

    /// On an empty board.
    static std::vector<PieceMask> Spawn() {
        Board().ResetBoard(true);
        Levels().SpawnNextPiece();
        std::vector<PieceMask> kinds;
        for (const PiecePtr& piece : Stats().HangingPieces) kinds.push_back(piece->Mask());
        return kinds;
    }

    // Counts the normal layers in each of the 16 rows. A row is 8 cells wide, so a result of 8
    // would be a full one.
    static int FullestRow() {
        std::array<int, 16> blocks{};
        for (const Cell* cell : Board().Cells())
            blocks[cell->Position.y] += cell->GetNumberOfLayerType(LayerType::Normal);
        return std::ranges::max(blocks);
    }
};

TEST_F(Supply, EveryAuthoredPieceHasTheShapeItIsSavedAs) {
    for (const auto& [data, weight] : Locator().PrefabRef->SavedCollection->Pieces) {
        // The board is cleared for each piece so that the first saved piece is the one just
        // spawned.
        Arrange({});
        Piece::SpawnPiece(*data, {2, 3}, CellLayerColor::COLOR1)->CreateSave();
        // Looking the saved mask and shape up again must lead back to the same data, so two
        // authored pieces with the same pair would fail here.
        EXPECT_EQ(
            Locator().PrefabRef->SavedCollection->GetData(Saved().Pieces[0].Mask, Saved().Pieces[0].Shape),
            data)
            << data->Name;
    }
}

TEST_F(Supply, PiecesNeverOverlapOrFillARowAndThoseWithNoPlaceAreLeftOut) {
    Load(
        R"([{"name": "All", "from": 0, "pieces": {"P1x1": 1, "P3x1": 2, "L3": 1, "Rocket": 1, "GumZ1": 1}}])");
    for (const int count : {2, 5, 9, 100}) {
        for (int round = 0; round < 10; ++round) {
            Stats().RequestNumberOfPieceSpawn = count;
            // A request for 9 must give 5 to 9 pieces, and one for 100 must give 5 to 50, since
            // those that find no place are left out.
            EXPECT_THAT(Spawn().size(),
                        testing::AllOf(testing::Ge(std::min(count, 5)), testing::Le(std::min(count, 50))));
            EXPECT_TRUE(std::ranges::all_of(Board().Pieces(), &Piece::IsValidPiece));
            EXPECT_LE(FullestRow(), 6);

            Board().ResetBoard(true);
            Levels().SpawnStarterPiece(count);
            EXPECT_TRUE(std::ranges::all_of(Board().Pieces(), &Piece::IsValidPiece));
            EXPECT_LE(FullestRow(), 7);
            // Nothing falls, so the starter pieces were already at rest where they were placed.
            EXPECT_EQ(Board().DropPieces(), 0);
        }
    }
}

TEST_F(Supply, CollectionsTakeOverAtTheirScores) {
    Load(
        R"([{"name": "A", "from": 0, "pieces": {"P1x1": 1}}, {"name": "B", "from": 100, "pieces": {"Lock2x1": 1}},
             {"name": "C", "from": 200, "pieces": {"Heavy": 1}}, {"name": "D", "from": 300, "pieces": {"Rocket": 1}}])");
    std::string announced;
    const Subscription hearing =
        Events().OnChangeCollection.Subscribe([&](PieceCollection& next) { announced += next.Name; });
    // A score of 99 is still in A and 100 is already in B, so a collection's start belongs to it.
    for (const auto& [score, kind] :
         {std::pair{99, PieceMask::Normal}, {100, PieceMask::Lock}, {350, PieceMask::Clear}}) {
        Stats().Score = score;
        EXPECT_THAT(Spawn(), ElementsAre(kind, kind));
    }
    // The jump from 100 to 350 passes over C, which is announced all the same, though none of its
    // pieces were spawned.
    EXPECT_EQ(announced, "BCD");
}

TEST_F(Supply, HardPiecesKeepTheirDistanceAndEmergenciesRunOut) {
    Load(R"([{"name": "A", "from": 0, "pieces": {"P1x1": 1}, "hard": {"Lock2x1": {"every": 4, "slack": 0}},
              "emergency": {"pieces": {"Rocket": 1}, "height": 10, "count": 2, "minDelay": 3, "maxDelay": 3}}])");
    std::string turns;
    for (Stats().TurnNumber = 1; Stats().TurnNumber <= 12; ++Stats().TurnNumber) {
        // The first turn stays below the emergency height of 10, and the later ones reach it.
        Stats().HighestPiecesPos = Stats().TurnNumber == 1 ? 9 : 10;
        const std::vector<PieceMask> kinds = Spawn();
        turns += std::ranges::count(kinds, PieceMask::Clear)  ? 'r'
                 : std::ranges::count(kinds, PieceMask::Lock) ? 'k'
                                                              : '.';
        Events().OnDoneDropPiece.Raise(3);
    }
    // Locks come every 4 turns, at 4, 8 and 12. The emergency starts on turn 2, waits its delay of
    // 3, comes again on turn 5, and has then used up its count of 2.
    EXPECT_EQ(turns, ".r.kr..k...k");
}

TEST_F(Supply, TheFirstGumPieceComesOnceEver) {
    Load(R"([{"name": "A", "from": 0, "pieces": {"P1x1": 1}}])");
    Stats().GameMode = GameMode::Gum;
    // The collection holds no gum, so the first piece comes from the game mode. The second spawn
    // brings none, even on a fresh board.
    EXPECT_THAT(Spawn(), ElementsAre(PieceMask::ChewingGum, PieceMask::Normal));
    EXPECT_THAT(Spawn(), Each(PieceMask::Normal));
}

TEST_F(Supply, HammersFillTheTopRowsSevenAtATimeAndAreSavedOnlyOnceTheyHang) {
    std::vector<Int2> cells;
    for (int i = 0; i < 8; ++i) {
        // Resetting this before each booking makes the hammers find their places by what is
        // already booked.
        Stats().BookColorShatterPosition = 0;
        cells.push_back(Levels().BookShatterColorPiece(CellLayerColor::COLOR2)->Position());
    }
    // Hammer i goes to column i % 7 of row 15 - i / 7, so number 7 starts the row below.
    EXPECT_EQ(cells[1], Int2(1, 15));
    EXPECT_EQ(cells[6], Int2(6, 15));
    EXPECT_EQ(cells[7], Int2(0, 14));

    // A flip ends its turn twice.
    Stats().GravityTurn = 3;
    Stats().IgnoreSpawnPiece = false;
    Drop();
    // Eight pieces mean that no hammer was placed twice, although the turn ended twice. They are
    // saved as hanging pieces, not as ones that lie on the board.
    EXPECT_EQ(Board().Pieces().size(), 8u);
    EXPECT_EQ(Saved().Pieces.size(), 0u);
    EXPECT_EQ(Saved().HangingPieces.size(), 8u);
}

TEST_F(Supply, TheGroupAfterTheFirstLessonComesBackAfterAQuit) {
    Arrange({"aa......"});
    Stats().TutorialFirst2Row = 1;
    Levels().SpawnNextPiece();
    Events().RequestSaveGame.Raise();
    game->Step();
    // Starting again replaces the running match, so the positions below have to come from the
    // save.
    Start();
    std::vector<Int2> cells;
    for (const PiecePtr& piece : Stats().HangingPieces) cells.push_back(piece->Position());
    EXPECT_THAT(cells, ElementsAre(Int2(2, 15), Int2(4, 14)));
}

TEST_F(Supply, ABadLevelNamesItsFileAndField) {
    // The level is parsed under the name test.json, so a message can give the file first and then
    // the path to the field.
    const auto failsWith = [](const char* text) {
        return testing::ThrowsMessage<AssetError>(testing::HasSubstr(text));
    };
    EXPECT_THAT([] { Load(R"([{"name": "A", "from": 0, "pieces": {"P9x9": 1}}])"); },
                failsWith("test.json: collections[0].pieces.P9x9 is not a piece"));
    EXPECT_THAT([] { Load("[]", "[0.5, 0.4]"); }, failsWith("spawn[0].odds must add up to 1"));
}

}  // namespace
}  // namespace zorvane
