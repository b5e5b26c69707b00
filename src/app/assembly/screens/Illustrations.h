#pragma once

#include "app/assembly/screens/MiniBoard.h"

namespace zorvane::Kit {

enum class Topic { Slide, Drop, Combo, Lock, Rocket, Hammer, Heavy, Gum };

inline constexpr Float2 IllustrationSize{490, 338};

/// A small board that acts out one rule over and over, even while the game's time is stopped.
MiniBoard AddIllustration(SceneObject& parent, Topic topic, Float2 position);

}  // namespace zorvane::Kit
