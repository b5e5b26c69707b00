#pragma once

#include "engine/base/Flags.h"

namespace zorvane {

/// What the gestures of the finger may do, as a set.
enum class InputFlag {
    NONE = 0,
    PAINT = 2,
    MOVE = 4,
    SCALE = 8,
    SWIPE = 16,
    ALL = PAINT | MOVE | SCALE | SWIPE,
    FRAME_SELECT = MOVE | SWIPE,
    FRAME_VIEW = MOVE | SCALE,
    COLORING = PAINT | MOVE | SCALE,
    BOOSTER_SPREAD = COLORING,
};

template <>
inline constexpr bool IsFlags<InputFlag> = true;

}  // namespace zorvane
