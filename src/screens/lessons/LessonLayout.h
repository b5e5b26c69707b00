#pragma once

#include <span>
#include <vector>

#include "board/cells/LayerTypes.h"
#include "board/pieces/Piece.h"

namespace zorvane {

class TutorialUI;
struct PieceData;

/// One piece of a lesson's fixed board: which of the overlay's shapes, its anchor cell and its colour.
struct LessonPiece {
    const PieceData* TutorialUI::*Data;
    Int2 Cell;
    CellLayerColor Color = CellLayerColor::COLOR1;
};

/// Puts the pieces on the board in the order of the table, settled, each falling in from above, and
/// answers with them in that order.
std::vector<PiecePtr> LayOutLesson(const TutorialUI& tutUI, std::span<const LessonPiece> layout);
/// The same pieces, hanging at the top as a spawn would leave them.
std::vector<PiecePtr> SpawnHanging(const TutorialUI& tutUI, std::span<const LessonPiece> pieces);

}  // namespace zorvane
