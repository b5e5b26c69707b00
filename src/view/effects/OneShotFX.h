#pragma once

#include "shell/Global.h"
#include "shell/pools/MonoPoolable.h"

namespace zorvane {

/// A pooled effect that gives itself back when it has played, or sooner if the match ends.
class OneShotFX : public MonoPoolable {
public:
    using MonoPoolable::MonoPoolable;

    virtual void ReturnToPool() = 0;
    void Init() override;

protected:
    virtual void cutShort() { ReturnToPool(); }

    Factory& factory_ = *Global::Instance->Factory;
};

}  // namespace zorvane
