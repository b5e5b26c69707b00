/*
 * Covers pieces that do something special when they are removed: unwrapping, taking columns along
 * or painting others. Most tests draw a board, play one turn and compare Picture, while others
 * call Destroy or RemovePoint directly to see one effect without a turn. Column removal is passed
 * on through a bit mask in Stats, one bit per column.
 */
#include "board/dormant/DestroyColumnPiece.h"
#include "board/dormant/DormantTest.h"
#include "board/dormant/TeleportPiece.h"
#include "view/displays/BasePieceDisplay.h"

namespace zorvane {
namespace {

using RemovalKinds = DormantTest;

// kinds may hold a letter that before does not use, for a kind that appears only in after.
struct Case {
    const char* name;
    BoardPicture before;
    DormantTest::KindLetters kinds;
    BoardPicture after;
};

// Names the blocks that come out of a packed piece. In the first case 'pp' lies in the cleared
// upper row, and its two blocks jump to columns 2 and 3 of the row below, drawn as 't'.
constexpr std::pair teleports{'t', PieceMask::Teleport};

// clang-format off
const Case cases[] = {
    {"a cleared row unwraps a packed piece, and its blocks jump as teleports",
     {"ppaaaBBB",
      "cc..e..D"}, {{'p', PieceMask::Packed}, teleports},
     {"ootto..O"}},
    {"a column piece takes its columns with it",
     {".a.B....",
      ".c.E....",
      "dcfffMMn"}, {{'c', PieceMask::DestroyColumn}},
     {"...O....",
      "...O...."}},
    {"a plus loses an arm that a row takes on its own",
     {"..x.....",
      ".xxx....",
      "aaxBBBcc"}, {{'x', PieceMask::DestroyColumn2}},
     {"..x.....",
      ".xxx...."}},
    {"the row through the middle of a plus takes all of it, with its columns",
     {"...M....",
      "..x.....",
      "axxxBBcc",
      "d.x.e.ff"}, {{'x', PieceMask::DestroyColumn2}},
     {"o...o.oo"}},
    {"a colour splash paints the plain pieces within reach, and not the lock",
     {"dd....ee",
      "kk......",
      "SaaaBBBc"}, {{'S', PieceMask::ColorSplash}},
     {"OO......",
      "oo....oo"}},
};
// clang-format on

TEST_F(RemovalKinds, BoardsPlayOutAsDrawn) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(c.before, c.kinds);
        Drop();
        EXPECT_EQ(Picture(), c.after);
    }
}

TEST_F(RemovalKinds, OnlyAnInGameDestroySplashesColour) {
    for (const bool inGame : {true, false}) {
        Arrange({"S.a....."}, {{'S', PieceMask::ColorSplash}});
        pieces['S']->Destroy(inGame);
        // The splash has the yellow of S, so 'a' turns from blue to yellow only on an in-game
        // destroy.
        EXPECT_EQ(pieces['a']->CellColor(), inGame ? CellLayerColor::COLOR2 : CellLayerColor::COLOR1)
            << inGame;
    }
}

TEST_F(RemovalKinds, AColumnPieceMarksItsColumnsHoweverItGoesAndTheNextTurnForgetsThem) {
    Arrange({"...c....", "...c....", "...a....", "bbbDDDee"}, {{'c', PieceMask::DestroyColumn}});
    pieces['c']->Destroy(false);
    EXPECT_EQ(Stats().RequestDestroyColumn, LineBit(3));
    Drop();
    EXPECT_EQ(Stats().RequestDestroyColumn, 0u);
    // The full bottom row clears and 'a' falls into column 3, the marked one. It survives because
    // the mark no longer counts.
    EXPECT_EQ(Picture(), (BoardPicture{"...o...."}));
}

TEST_F(RemovalKinds, APlusKeepsItsMiddleThroughTheLossOfArms) {
    Arrange({".x.", "xxx", ".x."}, {{'x', PieceMask::DestroyColumn2}});
    auto& plus = As<DestroyColumnPiece>('x');
    // Asks for Center on each call, because removing blocks can shift the middle's index in the
    // list.
    const auto middleTexture = [&plus] { return plus.Display()->CellLayers()[plus.Center()]->Id; };
    ASSERT_EQ(plus.Node().NodeConnects[plus.Center()].PosInPiece, Int2(1, 1));
    EXPECT_EQ(middleTexture(), LayerTextureId::SprDestroyColumn);

    // The piece's corner is at (0, 0), so these points read the same on the board and within the
    // piece. The top and bottom arms go, leaving 5 - 2 = 3 blocks in a row.
    plus.RemovePoint({1, 2});
    plus.RemovePoint({1, 0});
    EXPECT_EQ(plus.BlockCount(), 3);
    EXPECT_EQ(plus.Node().NodeConnects[plus.Center()].PosInPiece, Int2(1, 1));
    EXPECT_EQ(middleTexture(), LayerTextureId::SprDestroyColumn);
    EXPECT_EQ(plus.Display()->CellLayers()[0]->Id, LayerTextureId::Spr0111);

    // Losing the middle destroys the whole piece, and it marks all three columns it still spans.
    plus.RemovePoint({1, 1});
    EXPECT_TRUE(plus.IsDestroyed());
    EXPECT_EQ(Stats().RequestDestroyColumn, LineBit(0) | LineBit(1) | LineBit(2));
}

TEST_F(RemovalKinds, ARowOfSurvivorsIsClearedOncePerTurn) {
    Arrange({"ppqquuvv", "ppqquuvv"}, {{'p', PieceMask::Packed},
                                       {'q', PieceMask::Packed},
                                       {'u', PieceMask::Packed},
                                       {'v', PieceMask::Packed},
                                       teleports});
    std::vector<int> cleared;
    const Subscription counting = Events().OnDestroyRow.Subscribe(
        [&](const PieceDestroyElement& row, auto&&...) { cleared.push_back(row.Value1); });
    Drop();
    // The unwrapped teleports fill both rows again at once, but each row is cleared only once in
    // the turn.
    EXPECT_THAT(cleared, testing::ElementsAre(0, 1));
    EXPECT_EQ(Picture(), (BoardPicture{"tttttttt", "tttttttt"}));

    // The next turn may clear them again: the floor takes its row whole, and the rest falls to it.
    cleared.clear();
    Drop();
    // Teleports on the floor go at their first clear, while those in row 1 lose a charge and
    // survive. They drop to row 0, fill it and are cleared there, which is the second 0.
    EXPECT_THAT(cleared, testing::ElementsAre(0, 1, 0));
    EXPECT_TRUE(Board().Pieces().empty());
}

}  // namespace
}  // namespace zorvane
