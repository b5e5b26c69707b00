/*
 * Plays whole turns on boards drawn as text and compares what is left with a second drawing.
 * Arrange lays a picture, Slide or Drop plays one turn on it, and PictureOfBoard and Stats then
 * give the outcome. The combo and score in Stats carry over from turn to turn, so a test that
 * plays several boards has to reset them or measure differences. Later tests also watch the event
 * order, the flipped board and the measured stack height.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "shell/tuning/PrefabReference.h"
#include "support/MatchTest.h"
#include "view/displays/BasePieceDisplay.h"

namespace zorvane {
namespace {

using TurnRules = MatchTest;
using testing::ElementsAre;

struct Move {
    char piece = 0;  ///< None is a plain drop.
    // Positive steps go right: 'a' at columns 2 and 3 with +1 ends at 3 and 4.
    int columns = 0;
};

struct Case {
    const char* name;
    BoardPicture before;
    Move move;
    // Letters here only tell pieces apart and need not match those in before: the BB of the hammer
    // case comes back as DD. Upper or lower case does carry over. An empty picture means a cleared
    // board.
    BoardPicture after;
    // Points of this one turn. In the chain case the middle row clears for 8, then 'e' drops into
    // column 3 of the bottom row and completes it for 16, which makes 24.
    int score;
};

// clang-format off
const Case cases[] = {
    {"a bar falls into the gap and clears the row",
     {"..aa....",
      "bbb..CCC"}, {'a', +1}, {}, 8},
    {"a slide along the floor is a turn too",
     {"aa..B..."}, {'a', +2}, {"..aaB..."}, 0},
    {"a piece cut by a row falls apart into singles",
     {"aa....b.",
      "aDDDeee."}, {'b', +1}, {"ab......"}, 8},
    {"a chain raises the combo: 8, then 16",
     {"...e....",
      "AAAddFFc",
      "bbb.CCCi"}, {}, {}, 24},
    {"two rows at once score 2 x 16",
     {"a.......",
      "a.......",
      ".BBBcccD",
      ".eeeFFFi"}, {}, {}, 32},
    {"a lock falls and clears like any piece",
     {"kk......",
      "..AAAbbb"}, {}, {}, 8},
    {"a rocket takes all three of its rows",
     {"r.......",
      "raa....b",
      "rCCCddd."}, {}, {}, 3 * 12},
    {"one rocket sets off another",
     {"..R.....",
      "r.R.....",
      "r.R....b",
      "rCCCddd."}, {}, {}, 4 * 13},
    {"a hammer breaks the pieces of its colour",
     {"aaa.BB.c",
      "hDDDeee."}, {}, {"abc.DD.."}, 8},
    {"the heavy piece breaks what it lands on, once",
     {".ww.....",
      ".ww.....",
      "........",
      "aaa.....",
      "B......."}, {}, {".ww.....",
                        "aww.....",
                        "Bcd....."}, 0},
    {"a cleared heavy piece breaks its columns",
     {".aaa....",
      "ww.....b",
      "wwCCCdd."}, {}, {".abc...."}, 8},
    {"gum sags into a narrow gap, pulling a block over",
     {"gg......",
      "gg......",
      ".A......",
      ".b......"}, {}, {"gg......",
                        "gA......",
                        "gb......"}, 0},
    {"gum sags one row into a shallow gap",
     {"gg......",
      "gg......",
      "A......."}, {}, {"g.......",
                        "gg......",
                        "Ag......"}, 0},
    {"gum on flat ground settles into a square",
     {"g....G..",
      "gg..GG..",
      "g....G.."}, {}, {"gg..GG..",
                        "gg..GG.."}, 0},
};
// clang-format on

TEST_F(TurnRules, BoardsPlayOutAsDrawn) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange({});
        Drop();  // Ends the combo of the case before.
        // The reset follows the empty turn, so nothing earlier can leak into the score checked
        // below.
        Stats().Score = 0;
        Arrange(c.before);
        c.move.piece ? Slide(c.move.piece, c.move.columns) : Drop();
        EXPECT_EQ(PictureOfBoard(), c.after);
        EXPECT_EQ(Stats().Score, c.score);
    }
}

TEST_F(TurnRules, TheComboLastsUntilATurnClearsNothing) {
    // Returns only the points gained by one full row (3 + 3 + 2 cells), so totals from earlier
    // calls do not matter.
    const auto clearARow = [this] {
        const int before = Stats().Score;
        Arrange({"aaaBBBcc"});
        Drop();
        return Stats().Score - before;
    };
    Start();
    EXPECT_EQ(clearARow(), 8);
    EXPECT_EQ(clearARow(), 16);
    // The board is empty here, so this turn clears nothing and the next row scores 8 again instead
    // of continuing from 16.
    Drop();
    EXPECT_EQ(clearARow(), 8);
}

TEST_F(TurnRules, ABrokenRocketStaysLinked) {
    Arrange({"r.......", "r.......", "rAAAbbb."});
    pieces['r']->Shatter();
    // Three singles from the rocket, plus A and b.
    EXPECT_EQ(Board().Pieces().size(), 5u);
    // Dropped in above column 7, the only gap of the bottom row. Completing that row must also
    // take the two rocket blocks in the rows above, which is how the link shows.
    Piece::SpawnPiece(*Locator().PrefabRef->Piece1x1Data, {7, 5}, CellLayerColor::COLOR1);
    Drop();
    EXPECT_TRUE(Board().Pieces().empty());
    EXPECT_EQ(Stats().Score, 3 * 10);
}

TEST_F(TurnRules, ATurnKeepsItsTimesAndItsOrder) {
    Arrange({"..aa....", "bbb..CCC"});
    // Times below count from three frames after this point, so a 1 means the fourth frame from
    // here.
    const std::int64_t start = game->app.GetScene().Time.Frame + 3;
    std::vector<std::pair<std::string, int>> heard;
    const auto note = [&](const char* name) {
        // The name is copied because note's parameter ends when note returns, while heard and
        // start live as long as the test. The open parameter list lets one handler fit events with
        // different arguments.
        return [&, name](auto&&...) { heard.emplace_back(name, game->app.GetScene().Time.Frame - start); };
    };
    Subscriptions subscriptions;
    subscriptions.Add(Events().RequestDropAllSprite, note("sprites"));
    subscriptions.Add(Events().OnCompleteDropPieces, note("fallen"));
    subscriptions.Add(Events().OnPreDestroyPiece, note("found"));
    subscriptions.Add(Events().OnDestroyPiece, note("cleared"));
    subscriptions.Add(Events().OnDoneDropPieceTier1, note("done"));

    Slide('a', +1);
    using testing::Pair;
    // Events of the same frame are checked in order too. The second "fallen" comes after the
    // clear, even though the clear has emptied the board.
    EXPECT_THAT(heard, ElementsAre(Pair("sprites", 1), Pair("fallen", 31), Pair("found", 31),
                                   Pair("cleared", 46), Pair("fallen", 46), Pair("done", 46)));
}

TEST_F(TurnRules, TheBoardFlipsForThreeMovesAndEachFlipEndsItsTurnTwice) {
    Arrange({"a.......", "aa.B...."});
    int endings = 0;
    const Subscription counting = Events().OnDoneDropPieceTier1.Subscribe([&] { ++endings; });
    Stats().GravityTurn = 3;

    Slide('B', +1);
    EXPECT_EQ(endings, 2);
    // A half turn sends column x to 7 - x: B slid from 3 to 4 and now stands at 3, and the corner
    // of 'a' moved from the lower left to the upper right.
    EXPECT_THAT(PictureOfBoard(), ElementsAre("......aa", "...B...a"));
    EXPECT_EQ(pieces['a']->Display()->Shape(), PieceShape::L3);
    EXPECT_EQ(Locator().GCamera->Object().Local.Rotation, 180);

    Drop();
    Slide('B', -1);
    EXPECT_EQ(Stats().GravityTurn, 1);
    // The step is taken in flipped columns, from 2 to 1, and the board then turns back, so B ends
    // at 7 - 1 = 6.
    Slide('B', -1);
    EXPECT_THAT(PictureOfBoard(), ElementsAre("a.......", "aa....B."));
    EXPECT_EQ(Locator().GCamera->Object().Local.Rotation, 0);
}

TEST_F(TurnRules, TheStacksHeightIsMeasuredTwoWays) {
    // Up to 8 rows the height equals the row count; the taller towers tried here measure one less,
    // such as 10 rows giving 9.
    for (const auto& [rows, height] :
         {std::pair{0, 0}, {1, 1}, {8, 8}, {9, 8}, {10, 9}, {13, 12}, {16, 15}}) {
        BoardPicture tower(rows, "a.......");
        // Alternating letters keep touching cells from sharing a letter: three rows read b, a, b.
        for (int y = 0; y < rows; y += 2) tower[y] = "b.......";
        Arrange(tower);
        // Called directly, since no turn is played that would measure the tower.
        Board().CalculateAfterDropped();
        EXPECT_EQ(Stats().HighestPiecesPos, height) << rows << " rows";
    }
}

}  // namespace
}  // namespace zorvane
