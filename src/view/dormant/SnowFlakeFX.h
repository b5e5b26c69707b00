#pragma once

#include "shell/pools/MonoPoolable.h"

namespace zorvane {

/// The flake that marks a freezer's block. Whoever takes it gives it back.
class SnowFlakeFX : public MonoPoolable {
public:
    using MonoPoolable::MonoPoolable;

    void OnReturnToPool() override {
        MonoPoolable::OnReturnToPool();
        Object().Detach();
    }
};

}  // namespace zorvane
