#pragma once

#include "board/cells/LayerTypes.h"

namespace zorvane {

/// An effect's part in the colours of the pieces. The heavy piece's stands in for every other colour.
template <class Part>
struct ByColor {
    Part Blue;
    Part Yellow;
    Part ShatterWhite;

    const Part& For(CellLayerColor color) const {
        return color == CellLayerColor::COLOR1   ? Blue
               : color == CellLayerColor::COLOR2 ? Yellow
                                                 : ShatterWhite;
    }
};

}  // namespace zorvane
