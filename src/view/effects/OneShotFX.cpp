/*
 * Cuts an effect short at the end of a level, but only while it is out, so that one already in the
 * pool is not returned twice.
 */
#include "view/effects/OneShotFX.h"

#include "shell/GameEvents.h"

namespace zorvane {

void OneShotFX::Init() {
    listen(Global::Instance->GameE->OnLevelEnd, [this] {
        if (!IsInPool()) cutShort();
    });
}

}  // namespace zorvane
