#pragma once

#include "shell/hints/GuideBuffers.h"
#include "shell/hints/Hint.h"

namespace zorvane {

/// The frame of a second hint search. It takes its own copy of the pieces' places, and finds nothing.
class GuideJobV2 {
public:
    void Execute(GuideBuffers& buffers) {
        buffers.Result[HintSlot::Last] = 0;
        TempPiecePos = buffers.PiecePos;
    }

    std::array<Int2, GuideBuffers::MaxPieces> TempPiecePos{};
};

}  // namespace zorvane
