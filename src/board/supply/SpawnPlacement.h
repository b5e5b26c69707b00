#pragma once

#include <optional>
#include <span>

#include "board/pieces/Piece.h"
#include "board/supply/SpawnDraw.h"
#include "board/supply/SpawnGrid.h"

namespace zorvane {

/// Finds places for drawn pieces and builds them there. A piece that finds no place is left out.
class SpawnPlacement {
public:
    /// From the floor up, loosely, and never completing a row.
    void LayOutStarters(std::span<const SpawnPieceData> pieces);
    /// At the top, around the hammers that hang there already, and adds them to the blackboard's hanging
    /// pieces.
    void Hang(std::span<const SpawnPieceData> pieces);

private:
    std::optional<Int2> findStarterPlace(const PieceData& data, int widthToCome, Int2& cursor);
    std::optional<Int2> tryStarterRow(const PieceData& data, int widthToCome, Int2 cursor);
    void findHangingPlaces(const PieceData& data, int lowering, bool mirrored);
    void resetGrid();

    Random& chance_ = *Global::Instance->Chance;
    SpawnGrid grid_;
    std::vector<Int2> places_;
};

}  // namespace zorvane
