#pragma once

#include <string>

#include "board/cells/BaseCellLayer.h"
#include "board/pieces/Piece.h"
#include "engine/render/TextRenderer.h"
#include "view/displays/BasePieceDisplay.h"

namespace zorvane {

/// The number on a piece's first block; empty when it shows none.
inline std::string CountdownText(const Piece& piece) {
    const NumberLayer* number = piece.Display()->CellLayers().front()->Object().GetInChildren<NumberLayer>();
    return number ? number->Label.GetText() : "";
}

}  // namespace zorvane
