#pragma once

namespace zorvane {

enum class TweenTag { WarningFX, ColorSplashFX };

}  // namespace zorvane
