#pragma once

#include "engine/base/Flags.h"

namespace zorvane {

/// What a screen wants of the shared bar.
enum class SceneSharedEle {
    NONE = 0,
    KEEP = 1,  ///< Whatever the screen below wanted.
    NORMALSTART = 128,
    COIN = 512,
    SETTING = 1024,
    BACK = 2048,
};

template <>
inline constexpr bool IsFlags<SceneSharedEle> = true;

}  // namespace zorvane
