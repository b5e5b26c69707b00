#pragma once

#include "engine/base/Event.h"

namespace zorvane {

/// What the effects have to tell the rest of the game.
struct FXEvents {
    Event<> OnFXCompletedPictureCompleted;
};

}  // namespace zorvane
