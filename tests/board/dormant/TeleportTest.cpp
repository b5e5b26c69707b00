/*
 * Checks a piece that survives row clears on a limited number of charges and jumps down into a
 * gap. Charges are tested by calling RemoveRow directly, and the choice of gap by activating the
 * piece and raising the event that makes it jump. The last test lets a normal turn run both steps
 * together.
 */
#include <optional>

#include "board/dormant/CountdownText.h"
#include "board/dormant/DormantTest.h"
#include "board/dormant/TeleportPiece.h"
#include "view/displays/BasePieceDisplay.h"

namespace zorvane {
namespace {

using Teleport = DormantTest;

TEST_F(Teleport, EachClearOfItsRowTakesACharge) {
    // Above the floor each clear takes one of three charges, and the piece goes when none is left.
    // On row 0 the first clear destroys it with all 3 unspent.
    struct Case {
        int row;
        int clears;
        bool survives;
        int chargesLeft;
    };
    for (const Case c : {Case{3, 1, true, 2}, {3, 2, true, 1}, {3, 3, false, 0}, {0, 1, false, 3}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", " << c.clears << " clears");
        Arrange({});
        // Place does not file the piece under a letter, so this pointer is what keeps it readable
        // after it is destroyed.
        auto teleport =
            std::dynamic_pointer_cast<TeleportPiece>(Place(PieceMask::Teleport, {"#"}, {2, c.row}));
        EXPECT_EQ(CountdownText(*teleport), "3");
        for (int clear = 0; clear < c.clears; ++clear) teleport->RemoveRow(c.row);
        EXPECT_EQ(teleport->IsDestroyed(), !c.survives);
        EXPECT_EQ(teleport->ActiveTimeRemain(), c.chargesLeft);
        if (c.survives) {
            // Its block is drawn on its own, and takes the new colour.
            EXPECT_EQ(teleport->CellColor(), CellLayerColor::RED);
            EXPECT_EQ(teleport->Display()->CellLayers()[0]->ColorId, CellLayerColor::RED);
        }
    }
}

struct Jump {
    const char* name;
    BoardPicture board;
    // Empty when the piece should stay put. In the first board row 2 is nearer but has two gaps,
    // so the single gap of row 1 at column 6, held up by M, wins.
    std::optional<Int2> landsOn;
};

// clang-format off
const Jump jumps[] = {
    {"a single gap with something under it wins over a nearer row with several",
     {"t.......",
      "aaa..BBB",
      "cccDDD.E",
      "ff..mmMM"}, Int2{6, 1}},
    {"without one, the row with the fewest gaps, at its leftmost gap that is held up",
     {"t.......",
      "aa...BBB",
      "..ccDDD.",
      "f...mmMM"}, Int2{2, 2}},
    {"a gap with nothing under it is no place to land",
     {".t......",
      "aa.BBB..",
      "cc.dd..."}, Int2{2, 0}},
    {"on the floor it stays",
     {"t.aa...."}, std::nullopt},
};
// clang-format on

TEST_F(Teleport, ItJumpsIntoTheSnuggestGapBelow) {
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(jump.name);
        Arrange(jump.board, {{'t', PieceMask::Teleport}});
        auto& teleport = As<TeleportPiece>('t');
        // Taken before the jump, as the expected place when there is no landing cell.
        const Int2 from = teleport.Position();
        teleport.Activate();
        // Zeroed so that the count checked below comes from this event alone.
        Stats().RequestPreFXDoneDropPieceStepCount = 0;
        Events().OnPreFXDoneDropPieceStep.Raise(3);
        EXPECT_EQ(teleport.Position(), jump.landsOn.value_or(from));
        // The board's own cell lookup has to move along with the piece's position.
        EXPECT_EQ(Board().PieceAt(teleport.Position()), &teleport);
        EXPECT_EQ(Stats().RequestPreFXDoneDropPieceStepCount, jump.landsOn ? 1 : 0);
        EXPECT_FALSE(teleport.ActiveNextFx());
        EXPECT_EQ(teleport.CellColor(), CellLayerColor::WHITE);
    }
}

TEST_F(Teleport, ASurvivorOfAClearJumpsInTheSameTurnAndLetsGoOfItsNumberOnTheFloor) {
    Arrange({"taaaBBBc", "DD.e.FFm"}, {{'t', PieceMask::Teleport}});
    auto& teleport = As<TeleportPiece>('t');
    Drop();
    // The full upper row clears and 't' lives on with 2 of its 3 charges. Of the gaps at columns 2
    // and 4 it takes the left one.
    EXPECT_EQ(Picture(), (BoardPicture{"OOto.OOo"}));
    EXPECT_EQ(teleport.ActiveTimeRemain(), 2);
    EXPECT_EQ(teleport.CellColor(), CellLayerColor::WHITE);
    EXPECT_EQ(CountdownText(teleport), "");
}

}  // namespace
}  // namespace zorvane
