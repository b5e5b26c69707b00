#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Flags.h"

namespace zorvane {

enum class GameMode { Classic, Gum };

template <>
inline constexpr EnumName<GameMode> EnumNames<GameMode>[] = {
    {GameMode::Classic, "Classic"},
    {GameMode::Gum, "Gum"},
};

enum class GameDifficult { Newbie, ShapeLearner, MoreBlocks, Normal };

template <>
inline constexpr EnumName<GameDifficult> EnumNames<GameDifficult>[] = {
    {GameDifficult::Newbie, "Newbie"},
    {GameDifficult::ShapeLearner, "ShapeLearner"},
    {GameDifficult::MoreBlocks, "MoreBlocks"},
    {GameDifficult::Normal, "Normal"},
};

enum class GameOption {
    None = 0,
    LockTop = 2,      ///< The pieces that hang at the top cannot be moved.
    MoveThrough = 4,  ///< A sliding piece pushes the others along.
};

template <>
inline constexpr bool IsFlags<GameOption> = true;

}  // namespace zorvane
