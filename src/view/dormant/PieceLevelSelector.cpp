/*
 * Fills three tray slots in order from a table of setters, with a separate random draw for each.
 */
#include "view/dormant/PieceLevelSelector.h"

#include "board/dormant/SelectionArea.h"
#include "board/supply/PieceCollection.h"
#include "engine/base/Log.h"

namespace zorvane {

void PieceLevelSelector::SetNext3Piece(SelectionArea& selection) const {
    constexpr void (SelectionArea::*slots[])(const PieceData&) = {
        &SelectionArea::SetPiece1, &SelectionArea::SetPiece2, &SelectionArea::SetPiece3};
    for (const auto slot : slots) {
        const PieceData* piece = collection_.GetRandomPiece();
        // A null draw ends the whole fill, since the setters take a reference and need a real
        // piece.
        if (!piece) {
            Log::Warning("The tray's collection has no pieces");
            return;
        }
        (selection.*slot)(*piece);
    }
}

}  // namespace zorvane
