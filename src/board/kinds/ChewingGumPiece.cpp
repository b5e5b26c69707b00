/*
 * Reshapes a soft piece after each fall by moving its blocks within the piece. Columns sag one row
 * at a time until none can, then an L may fold its top block down, and last the display gets the
 * new outline. Each step that moves something adds to AfterDropFXAnim.
 */
#include "board/kinds/ChewingGumPiece.h"

#include "board/BoardManager.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "view/displays/ChewingGumDisplay.h"

namespace zorvane {

void ChewingGumPiece::onCreated() {
    onReshaped();
    subscriptions_.Add(gameE_.OnAfterDropPieceStep, this, &ChewingGumPiece::onAfterDropPieceStep);
}

void ChewingGumPiece::onReshaped() {
    const PieceShape outline = node_.Outline();
    static_cast<ChewingGumDisplay&>(*display_).UpdateShape(outline == PieceShape::P2x2 ? PieceShape::Gum2x2
                                                                                       : outline);
}

void ChewingGumPiece::onAfterDropPieceStep() {
    while (sagAnyColumn()) ++playStats_.AfterDropFXAnim;
    if (settleL()) ++playStats_.AfterDropFXAnim;
    onReshaped();
}

// Stops after the first column that moves, as the links have then been rebuilt; the caller starts
// again from block 0.
bool ChewingGumPiece::sagAnyColumn() {
    for (int block = 0; block < BlockCount(); ++block) {
        if (castBlockBelow(CellOf(block)) > 0 && trySag(block)) return true;
    }
    return false;
}

// Lowers a column by one row and keeps the piece joined. Take (0, 0), (0, 1) beside (1, 1), (1,
// 2): the left column sinks to (0, -1), (0, 0), the block at (1, 1) is pulled over to (0, 1), and
// (1, 2) drops to (1, 1). `top` is a copy, so it still holds the old place (0, 1) after the column
// has moved.
bool ChewingGumPiece::trySag(int bottom) {
    const PieceNodeConnect top = node_.NodeConnects[topOfColumn(bottom)];
    const int beside = top.IndexNodeRight >= 0 ? top.IndexNodeRight : top.IndexNodeLeft;

    // When the column hangs from the very bottom of the other one, it can only sink by pulling that block
    // over.
    const bool pullsOver = beside >= 0 && node_.NodeConnects[beside].IndexNodeDown < 0;
    // The other column is this one block, so pulling it over would leave nothing there to sink.
    if (pullsOver && node_.NodeConnects[beside].IndexNodeUp < 0) return false;

    lowerFrom(bottom);
    if (pullsOver) {
        moveBlockAnim(beside, top.PosInPiece);
        lowerFrom(node_.NodeConnects[beside].IndexNodeUp);
    }
    // Rebuilt only after the last move, because lowerFrom climbs by the links of the old shape.
    node_.ReconstructConnect();
    return true;
}

int ChewingGumPiece::topOfColumn(int block) const {
    const int above = node_.NodeConnects[block].IndexNodeUp;
    return above < 0 ? block : topOfColumn(above);
}

// Goes from the bottom up, so each block enters the cell that the one below has just left.
void ChewingGumPiece::lowerFrom(int block) {
    for (; block >= 0; block = node_.NodeConnects[block].IndexNodeUp) {
        moveBlockAnim(block, node_.NodeConnects[block].PosInPiece - Int2(0, 1));
    }
}

bool ChewingGumPiece::settleL() {
    const PieceShape shape = node_.Outline();
    if (shape != PieceShape::GumL1 && shape != PieceShape::GumL2) return false;

    const int footColumn = shape == PieceShape::GumL1 ? 1 : 0;
    const Int2 aboveFoot = node_.Lowest() + Int2(footColumn, 1);
    if (!boardMgr_[position_ + aboveFoot].CanDropBasicLayer()) return false;

    // The top of the long column goes over and down by one: for GumL1 with its lowest corner at
    // (0, 0), the block at (0, 2) moves to (1, 1).
    moveBlockAnim(node_.IndexAt(node_.Lowest() + Int2(1 - footColumn, 2)), aboveFoot);
    node_.ReconstructConnect();
    return true;
}

}  // namespace zorvane
