/*
 * Turns requests for more coins into edits of the coin count in the save pack.
 */
#pragma once

#include "engine/base/Event.h"
#include "shell/save/GameReward.h"

namespace zorvane {

/// The coin wallet.
class ResourcesManager {
public:
    void Init();
    void IncreaseDiamond(int amount, ResourceSource source);

private:
    Subscription increaseDiamond_;
};

}  // namespace zorvane
