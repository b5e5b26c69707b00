/*
 * Checks the save file byte by byte, how old or damaged files are read, and when the file is
 * written. Tests either plant raw words and start the game on them, or play and then read the file
 * back. Saved is the data in memory while OnDisk is parsed afresh from the file, and several tests
 * depend on the two differing for a while.
 */
#include <climits>
#include <filesystem>

#include "shell/save/BinaryStream.h"
#include "shell/save/GameReward.h"
#include "support/MatchTest.h"

namespace zorvane {
namespace {

using testing::ElementsAre;

// Packs the values as the save does, four bytes each, so a layout can be written as a list of
// numbers.
std::string words(std::initializer_list<int> values) {
    BinaryWriter writer;
    for (const int value : values) writer.Int32(value);
    return writer.Bytes();
}

class SaveFile : public MatchTest {
protected:
    std::string Bytes() const { return game->platform.files.Read(SaveGameManager::FileName).value_or(""); }
    PlayerSaveData OnDisk() const { return PlayerSavePack::LoadFromBinary(Bytes()).SaveData; }

    void StartOn(const std::string& bytes) {
        // The running game goes first, so that it cannot write its own save over the planted
        // bytes.
        game.reset();
        DiskFiles(dataDir.Path()).Write(SaveGameManager::FileName, bytes);
        Start();
    }
};

TEST_F(SaveFile, TheLayoutIsExact) {
    Arrange({"..KK...."});
    Saved().SetHighScore(GameMode::Classic, 11);
    Saved().SetHighScore(GameMode::Gum, 22);
    Saved().BoardScore = 33;
    Locator().SaveGameMgr->DoSaveGame();

    const std::string bytes = Bytes();
    // The first eight bytes are two words: the version, 4, and the coins, 200.
    EXPECT_EQ(bytes.substr(0, 8), words({4, 200}));
    // The next eight bytes are the time; dividing by ten million leaves whole seconds, so
    // fractions do not matter.
    EXPECT_EQ(BinaryReader(bytes.substr(8)).Int64() / 10'000'000, 63'903'290'400);
    // After the time come the mode, the two records, the board score and the number of pieces. A
    // piece takes six words, the third and fourth being its column and row: KK stands at column 2,
    // row 0.
    EXPECT_EQ(bytes.substr(16),
              words({0, 11, 22, 33, 1, /*the lock*/ 4, 4, 2, 0, 4, 0, /*hanging*/ 0, /*diamonds*/ 0}));
}

TEST_F(SaveFile, OldAndDamagedFilesKeepWhatTheyCan) {
    struct Case {
        const char* name;
        std::string bytes;
        int coin, classic, gum;
        GameMode mode = GameMode::Classic;
    };
    // A file that can be read gives its 50 coins, and fields its version did not have yet read as
    // 0, not as the old preferences. One that is cut short or has an impossible count is refused
    // whole: coins go back to 200 and the records come from the preferences, 600 and 700. The mode
    // is the fifth word, where 1 is Gum and the unknown 7 becomes Classic.
    const Case cases[] = {
        {"version 1", words({1, 50, 0, 0, 1, 9}), 50, 0, 0, GameMode::Gum},
        {"version 2", words({2, 50, 0, 0, 0, 60, 9}), 50, 60, 0},
        {"version 3", words({3, 50, 0, 0, 0, 60, 70, 9}), 50, 60, 70},
        {"an unknown mode", words({4, 50, 0, 0, 7, 60, 70, 0, 0, 0, 9}), 50, 60, 70},
        {"no closing record", words({4, 50, 0, 0, 0, 60, 70, 0, 0, 0}), 50, 60, 70},
        {"cut off in the record", words({4, 50, 0, 0, 0, 60}), 200, 600, 700},
        {"a negative count", words({4, 50, 0, 0, 0, 60, 70, 0, -1, 0, 9}), 200, 600, 700},
        {"a count beyond the file", words({4, 50, 0, 0, 0, 60, 70, 0, INT_MAX, 0, 9}), 200, 600, 700},
        {"empty", "", 200, 600, 700},
        {"all zeros", std::string(64, '\0'), 200, 600, 700},
    };
    options.Prefs.insert(options.Prefs.end(), {{"Key_SaveHighScore", 600}, {"Key_SaveGumHighScore", 700}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn(c.bytes);
        EXPECT_EQ(std::tuple(Saved().Coin(), Saved().HighScore(), Saved().GumHighScore()),
                  std::tuple(c.coin, c.classic, c.gum));
        EXPECT_EQ(Stats().GameMode, c.mode);
        // By the time the game has started, the file has been rewritten in the current version,
        // whatever was there before.
        EXPECT_EQ(Bytes().substr(0, 4), words({4}));
    }
}

TEST_F(SaveFile, PiecesThatMakeNoSenseAreDropped) {
    // Score 40, then five pieces and two hanging ones. Shape 99 and the hanging piece with mask
    // 128 are unknown, which makes the two "Cant find" lines. The piece at column 6 sticks out,
    // the one at column 1 lies on the first, and the extreme coordinates are off the board, which
    // makes three. One piece of each list is left.
    StartOn(words({4, 0, 0, 0, 0, 0, 0, 40, 5}) + words({2, 4, 0, 0, 2, 0}) + words({2, 99, 4, 0, 2, 0}) +
            words({2, 6, 6, 0, 2, 0}) + words({2, 1, 1, 0, 4, 0}) + words({2, 4, INT_MAX, INT_MIN, 2, 0}) +
            words({2}) + words({128, 1, 0, 15, 2, 0}) + words({2, 1, 3, 15, 2, 0}) + words({0}));
    EXPECT_THAT(PictureOfBoard(), ElementsAre("aa......"));
    EXPECT_EQ(Stats().Score, 40);
    EXPECT_EQ(log.Count("Cant find piece :"), 2);
    EXPECT_EQ(log.Count("outside the board or on top"), 3);
    EXPECT_EQ(OnDisk().Pieces.size(), 1u);
    EXPECT_EQ(OnDisk().HangingPieces.size(), 1u);
}

TEST_F(SaveFile, EveryKindComesBackAsItStoodEvenAfterAFlip) {
    Arrange({"g......r", "gg.AA..r", "bg.Ac.Hr", "dd.kkk.e", "dd.ww..e", "F..ww..i"}, true);
    // The first drop settles the board without a spawn; the second runs with a gravity turn of 3
    // and lets pieces spawn, so hanging ones are saved too.
    for (const int gravityTurns : {0, 3}) {
        Stats().GravityTurn = gravityTurns;
        Stats().IgnoreSpawnPiece = gravityTurns == 0;
        Drop();
    }
    const BoardPicture before = PictureOfBoard();
    const std::size_t hanging = Stats().HangingPieces.size();
    const int score = Stats().Score;

    Start();
    EXPECT_EQ(PictureOfBoard(), before);
    EXPECT_EQ(Stats().HangingPieces.size(), hanging);
    EXPECT_EQ(Stats().Score, score);
}

TEST_F(SaveFile, AFlippedGumPieceIsSavedInItsNewShape) {
    Arrange({"gg......", "gA......", "gb......"});
    Board().FakeFlip();
    pieces['g']->CreateSave();
    // The piece is looked up by its mask, as the flip changed its shape and the save must hold the
    // new one.
    EXPECT_EQ(std::ranges::find(Saved().Pieces, PieceMask::ChewingGum, &PieceSave::Mask)->Shape,
              PieceShape::GumL2);
}

TEST_F(SaveFile, AtAnyFrameOfATurnTheFileHoldsTheBoardBeforeItOrAfterIt) {
    Arrange({"e.......", "e.aa....", "bbb..CCC"}, true);
    BeginSlide('a', +1);
    // A save is forced before every frame of the turn. Four pieces with score 0 is the board
    // before it; score 8 with just e left is the board after it. A mixed pair, such as score 0
    // with one piece, would be a half-finished turn.
    for (int frame = 0; frame < 120; ++frame) {
        Locator().SaveGameMgr->DoSaveGame();
        const PlayerSaveData saved = OnDisk();
        EXPECT_THAT(std::pair(saved.BoardScore, saved.Pieces.size()),
                    testing::AnyOf(testing::Pair(0, 4), testing::Pair(8, 1)));
        game->Step();
    }
    // Makes sure the turn ended within the 120 frames, or the loop would have seen nothing but the
    // old board.
    EXPECT_EQ(OnDisk().BoardScore, 8);
}

TEST_F(SaveFile, ATurnWhoseSpawnIsSkippedStillReachesTheFile) {
    // As after the first lesson, which spawns for itself and has the next spawn skipped.
    Arrange({"e.......", "e.aa....", "bbb..CCC"}, true);
    Stats().IgnoreSpawnPieceCount = 1;
    Slide('a', +1);
    // No save is asked for here, so the turn itself must write the file even when no spawn
    // follows.
    EXPECT_EQ(OnDisk().BoardScore, 8);
    EXPECT_EQ(OnDisk().Pieces.size(), 1u);
}

TEST_F(SaveFile, AFailedWriteLeavesTheOldFileAndIsMadeGood) {
    Start();
    Events().RequestIncreaseDiamond.Raise(5, ResourceSource::GET_DAILY_BONUS);
    game->Step();
    EXPECT_EQ(OnDisk().Coin(), 200) << "a change that is only marked waits";

    // A folder in the new file's way makes the write fail, even for root.
    const std::string obstacle = SaveGameManager::SaveGamePath() + ".new";
    std::filesystem::create_directory(obstacle);
    Events().RequestSaveGame.Raise();
    game->Step();
    EXPECT_EQ(OnDisk().Coin(), 200);
    EXPECT_TRUE(log.Has("playerSave.save"));

    std::filesystem::remove(obstacle);
    // Pausing saves again, and the 5 that could not be written are still in memory: 200 + 5 = 205.
    game->Pause();
    EXPECT_EQ(OnDisk().Coin(), 205);
}

TEST_F(SaveFile, ItCanBeWrittenFromAnotherThread) {
    Start();
    {
        // The inner block destroys this manager before the file is read, so its write must be
        // finished by then.
        SaveGameManager threaded(true);
        threaded.SavedPack().SaveData.BoardScore = 77;
        threaded.DoSaveGame();
    }
    EXPECT_EQ(OnDisk().BoardScore, 77);
}

}  // namespace
}  // namespace zorvane
