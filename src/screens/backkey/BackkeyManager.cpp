/*
 * On a back press, searches the registered items from last to first and passes the press to one at
 * most.
 */
#include "screens/backkey/BackkeyManager.h"

#include <algorithm>
#include <functional>

#include "engine/scene/Scene.h"
#include "platform/Input.h"

namespace zorvane {

BackkeyManager::BackkeyManager(SceneObject& object) : Component(object) {
    Instance = this;
    items_.reserve(30);
}

void BackkeyManager::Update() {
    if (!GetScene().GetPlatform().input.BackPressed()) return;
    const auto ready =
        std::find_if(items_.rbegin(), items_.rend(), std::mem_fn(&IBackkeyItem::IsValidToPress));
    // The item may register or unregister others in response, which can invalidate the iterator,
    // so it must not be used after this call.
    if (ready != items_.rend()) (*ready)->OnBackkeyPress();
}

}  // namespace zorvane
