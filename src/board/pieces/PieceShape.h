/*
 * Lists the outlines a piece can have and gives each one a text form through a table specialised
 * for this enum.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace zorvane {

/// The outlines that pieces come in; the plain ones are named width by height.
enum class PieceShape {
    None,
    P1x1,
    P1x2,
    P1x3,
    P2x1,
    P2x2,
    P3x1,
    L1,
    L2,
    L3,
    L4,
    Gum2x2,
    GumL1,
    GumL2,
    GumL3,
    GumL4,
    GumZ1,
    GumZ2,
    GumT1,
    GumT2
};

// Each enumerator has one row here, spelt just as in the enum. A new outline needs both an
// enumerator and a row, since the array takes its length from the rows and a forgotten one still
// compiles.
template <>
inline constexpr EnumName<PieceShape> EnumNames<PieceShape>[] = {
    {PieceShape::None, "None"},   {PieceShape::P1x1, "P1x1"},   {PieceShape::P1x2, "P1x2"},
    {PieceShape::P1x3, "P1x3"},   {PieceShape::P2x1, "P2x1"},   {PieceShape::P2x2, "P2x2"},
    {PieceShape::P3x1, "P3x1"},   {PieceShape::L1, "L1"},       {PieceShape::L2, "L2"},
    {PieceShape::L3, "L3"},       {PieceShape::L4, "L4"},       {PieceShape::Gum2x2, "Gum2x2"},
    {PieceShape::GumL1, "GumL1"}, {PieceShape::GumL2, "GumL2"}, {PieceShape::GumL3, "GumL3"},
    {PieceShape::GumL4, "GumL4"}, {PieceShape::GumZ1, "GumZ1"}, {PieceShape::GumZ2, "GumZ2"},
    {PieceShape::GumT1, "GumT1"}, {PieceShape::GumT2, "GumT2"},
};

}  // namespace zorvane
