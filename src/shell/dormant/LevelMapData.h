#pragma once

#include "board/pieces/PieceData.h"

namespace zorvane {

/// A whole map of cell types, laid out as a piece's grid is. Kept for levels drawn by hand.
struct LevelMapData : BlockGrid {};

}  // namespace zorvane
