/*
 * Picks the sprite or highlight for a piece from two tables of member pointers, so that one loop
 * serves every theme. Special kinds are tried before shapes, and the first match wins, so a row's
 * place in the kind table is its priority.
 */
#include "view/themes/ThemeData.h"

#include "board/pieces/Piece.h"

namespace zorvane {

namespace {

template <class Key>
struct Look {
    Key key;
    SpritePair ThemeData::*sprite;
    SpritePair ThemeData::*highlight;
};

constexpr Look<PieceMask> kindLooks[] = {
    {PieceMask::Shatter, &ThemeData::Shatter, &ThemeData::HL_Shatter},
    {PieceMask::Clear, &ThemeData::DestroyRow, &ThemeData::HL_DestroyRow},
    {PieceMask::ClearSingle, &ThemeData::DestroyRow_Single, &ThemeData::HL_DestroyRow_Single},
};

constexpr Look<PieceShape> shapeLooks[] = {
    {PieceShape::P1x1, &ThemeData::Spr1x1, &ThemeData::HL_Spr1x1},
    {PieceShape::P1x2, &ThemeData::Spr1x2, &ThemeData::HL_Spr1x2},
    {PieceShape::P1x3, &ThemeData::DestroyRow, nullptr},
    {PieceShape::P2x1, &ThemeData::Spr2x1, &ThemeData::HL_Spr2x1},
    {PieceShape::P3x1, &ThemeData::Spr3x1, &ThemeData::HL_Spr3x1},
    {PieceShape::L1, &ThemeData::Spr2x2_1, &ThemeData::HL_L1},
    {PieceShape::L2, &ThemeData::Spr2x2_2, &ThemeData::HL_L2},
    {PieceShape::L3, &ThemeData::Spr2x2_3, &ThemeData::HL_L3},
    {PieceShape::L4, &ThemeData::Spr2x2_4, &ThemeData::HL_L4},
};

}  // namespace

// A lock of any shape but 2x1 gets the 3x1 sprite. A plain 2x2 is in neither table and ends in
// null.
const Sprite* ThemeData::GetSprite(PieceMask kind, PieceShape shape, CellLayerColor color) const {
    if (HasAny(kind, PieceMask::Lock)) return shape == PieceShape::P2x1 ? Lock2x1 : Lock3x1;
    if (HasAny(kind, PieceMask::ShatterWhite)) return ShatterWhite;
    for (const auto& look : kindLooks) {
        if (HasAny(kind, look.key)) return (this->*look.sprite).For(color);
    }
    for (const auto& look : shapeLooks) {
        if (shape == look.key) return (this->*look.sprite).For(color);
    }
    return nullptr;
}

// Unlike GetSprite, this falls back on the blue 1x1 highlight instead of null. A plain 1x3 bar
// lands there because its row has a null highlight, which must not be dereferenced, and a plain
// 2x2 because it has no row.
const Sprite* ThemeData::GetHighlight(const Piece& piece, PieceShape shape) const {
    if (piece.Is(PieceMask::ShatterWhite)) return HL_ShatterWhite;
    for (const auto& look : kindLooks) {
        if (piece.Is(look.key)) return (this->*look.highlight).For(piece.CellColor());
    }
    for (const auto& look : shapeLooks) {
        if (shape == look.key && look.highlight) return (this->*look.highlight).For(piece.CellColor());
    }
    return HL_Spr1x1.Blue;
}

}  // namespace zorvane
