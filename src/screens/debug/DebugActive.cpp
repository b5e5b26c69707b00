/*
 * Hides its object at creation, then shows or hides it whenever a debug signal carries its own id.
 */
#include "screens/debug/DebugActive.h"

#include "shell/GameEvents.h"
#include "shell/Global.h"

namespace zorvane {

void DebugActive::OnCreate() {
    listen(Global::Instance->GameE->OnDebugId, [this](bool isActive, DebugId id) {
        if (id == Id) SetActive(isActive);
    });
    SetActive(false);
}

}  // namespace zorvane
