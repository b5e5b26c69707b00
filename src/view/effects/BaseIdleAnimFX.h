#pragma once

#include "shell/pools/MonoPoolable.h"

namespace zorvane {

/// An effect that plays on a piece's sprite for as long as that lives.
class BaseIdleAnimFX : public MonoPoolable {
public:
    using MonoPoolable::MonoPoolable;

    /// Leaves the sprite and goes back to its own pool.
    virtual void ReturnToPool() = 0;
};

}  // namespace zorvane
