#pragma once

#include "board/cells/LayerTypes.h"
#include "engine/base/Math.h"
#include "shell/Global.h"

namespace zorvane {

class Piece;

/// The hammers that fly from a cleared hammer piece to everything that it is about to break.
class ShatterColorFX {
public:
    /// False when no piece of that colour has more than one block.
    bool ShowFXAt(Int2 pos, CellLayerColor color);

private:
    void throwHammer(Float2 from, Float2 to, int order);

    Factory& factory_ = *Global::Instance->Factory;
    const FXConfig& fxConfig_ = *Global::Instance->GFXConfig;
};

}  // namespace zorvane
