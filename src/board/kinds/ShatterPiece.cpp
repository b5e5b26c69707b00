#include "board/kinds/ShatterPiece.h"

#include "shell/SinglePlayStatistics.h"

namespace zorvane {

void ShatterPiece::onDoneDropPieceTier1() {
    // A booked hammer gets its record from the spawn, among the hanging pieces.
    if (Extras == 0) Piece::onDoneDropPieceTier1();
}

bool ShatterPiece::PreRemovePoint(Int2 /*point*/) {
    playStats_.RequestShatter |= CellColor();
    return false;
}

}  // namespace zorvane
