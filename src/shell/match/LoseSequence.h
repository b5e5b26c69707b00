#pragma once

#include "engine/routines/Routine.h"

namespace zorvane {

/// The pieces tremble harder and harder and leap off the board; then the game-over popup opens.
Routine LoseSequence();

}  // namespace zorvane
