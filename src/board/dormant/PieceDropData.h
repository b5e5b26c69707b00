#pragma once

#include "board/cells/LayerTypes.h"
#include "engine/base/Math.h"

namespace zorvane {

/// One block that has been dropped onto the board.
struct PieceDropData {
    PieceDropData(int x, int y, LayerTextureId id, LayerType type) : Position(x, y), Id(id), Type(type) {}

    Int2 Position;
    LayerTextureId Id;
    LayerType Type;
};

}  // namespace zorvane
