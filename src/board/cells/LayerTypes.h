#pragma once

#include "engine/base/Flags.h"

namespace zorvane {

/// What a cell layer is: `Normal` is a block of a piece.
enum class LayerType { None, Background, Normal, Number };

/// A cell is occupied while one of its layers is `Placeable`.
enum class CellLayerMask { None = 2, Placeable = 4, Background = 8 };

template <>
inline constexpr bool IsFlags<CellLayerMask> = true;

/// `COLOR1` is blue and `COLOR2` yellow.
enum class CellLayerColor {
    NONE = 0,
    COLOR1 = 2,
    COLOR2 = 4,
    WHITE = 8,
    BACKGROUND = 16,
    CHEWINGGUM = 32,
    DESTROYCOLUMN = 64,
    RED = 128
};

template <>
inline constexpr bool IsFlags<CellLayerColor> = true;

enum class CellLayerBehaviorType { NormalBlockDestroy = 1 };

/// The sprite of one block. Four digits stand for its right, lower, left and upper sides: 1 is open, 0
/// joined.
enum class LayerTextureId {
    Background_Basic,
    Fruit_Apple,
    Steel_1,
    Steel_2,
    Steel_3,
    Frost_1,
    Frost_2,
    Frost_3,
    Spr1011,
    Spr1110,
    Spr1010,
    Spr1101,
    Spr0101,
    Spr0111,
    Spr0110,
    Spr0011,
    Spr1001,
    Spr1100,
    Spr1111,
    Spr1000,
    Spr0010,
    LockSpr1101,
    LockSpr0101,
    LockSpr0111,
    ClearSpr1011,
    ClearSpr1010,
    ClearSpr1110,
    ShatterSpr1111,
    SprGravity,
    SprDestroyColumn,
    SprFreezer,
    SprColorSplash,
    SprFire,
    SprTeleport,
    Cover,
    ClearSingle,
    Clear,
    SprChewingGum
};

}  // namespace zorvane
