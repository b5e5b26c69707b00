/*
 * Gives each kind of piece a bit of its own, so that one mask can hold several kinds and be tested
 * for any of them, and pairs each bit with its name as text.
 */
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Flags.h"

namespace zorvane {

/// The kinds of piece. `Clear` is the rocket, `Shatter` the hammer and `ShatterWhite` the heavy piece.
enum class PieceMask {
    // None is a bit too and not zero, so a mask without any bits differs from it.
    None = 1,
    Normal = 2,
    Lock = 4,
    Clear = 8,
    Shatter = 16,
    ShatterWhite = 32,
    ChewingGum = 64,
    Gravity = 128,
    DestroyColumn = 256,
    Freezer = 512,
    ColorSplash = 1024,
    DestroyColumn2 = 2048,
    Fire = 4096,
    Teleport = 8192,
    Packed = 16384,
    // Shares no bit with Clear, so a test for one does not find the other.
    ClearSingle = 32768,
};

template <>
inline constexpr bool IsFlags<PieceMask> = true;

// Holds one entry for each kind, so a new kind needs its line here too.
template <>
inline constexpr EnumName<PieceMask> EnumNames<PieceMask>[] = {
    {PieceMask::None, "None"},
    {PieceMask::Normal, "Normal"},
    {PieceMask::Lock, "Lock"},
    {PieceMask::Clear, "Clear"},
    {PieceMask::Shatter, "Shatter"},
    {PieceMask::ShatterWhite, "ShatterWhite"},
    {PieceMask::ChewingGum, "ChewingGum"},
    {PieceMask::Gravity, "Gravity"},
    {PieceMask::DestroyColumn, "DestroyColumn"},
    {PieceMask::Freezer, "Freezer"},
    {PieceMask::ColorSplash, "ColorSplash"},
    {PieceMask::DestroyColumn2, "DestroyColumn2"},
    {PieceMask::Fire, "Fire"},
    {PieceMask::Teleport, "Teleport"},
    {PieceMask::Packed, "Packed"},
    {PieceMask::ClearSingle, "ClearSingle"},
};

}  // namespace zorvane
