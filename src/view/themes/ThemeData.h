#pragma once

#include "board/pieces/PieceMask.h"
#include "shell/tuning/PrefabReference.h"

namespace zorvane {

class Piece;

/// The sprites that whole pieces are drawn with. `HL_` marks the highlight that shows where a piece should
/// go.
struct ThemeData {
    SpritePair Spr1x1, Spr1x2, Spr2x1, Spr3x1;
    SpritePair Spr2x2_1, Spr2x2_2, Spr2x2_3, Spr2x2_4;  ///< The corners `L1` to `L4`.
    SpritePair DestroyRow, DestroyRow_Single, Shatter;
    const Sprite* ShatterWhite = nullptr;
    /// Drawn over the plain bar of the same width.
    const Sprite* Lock2x1 = nullptr;
    const Sprite* Lock3x1 = nullptr;

    SpritePair HL_Spr1x1, HL_Spr1x2, HL_Spr2x1, HL_Spr3x1;
    SpritePair HL_L1, HL_L2, HL_L3, HL_L4;
    SpritePair HL_DestroyRow, HL_DestroyRow_Single, HL_Shatter, HL_Lock2x1, HL_Lock3x1;
    const Sprite* HL_ShatterWhite = nullptr;

    /// Null for a plain shape that has no sprite.
    const Sprite* GetSprite(PieceMask kind, PieceShape shape, CellLayerColor color) const;
    const Sprite* GetHighlight(const Piece& piece, PieceShape shape) const;
};

}  // namespace zorvane
