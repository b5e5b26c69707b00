/*
 * Turns changes of a component's own switch or its object's activity into lifecycle callbacks.
 * Both end in syncWithTree, which compares the wanted state with live_ and reports only a change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace zorvane {

Scene& Component::GetScene() const {
    return object_.GetScene();
}

void Component::SetActive(bool active) {
    object_.SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    syncWithTree();
}

float Component::deltaTime() const {
    return GetScene().Time.Delta;
}

float Component::unscaledDeltaTime() const {
    return GetScene().Time.UnscaledDelta;
}

void Component::syncWithTree() {
    if (!created_ && object_.IsActiveInTree()) {
        created_ = true;
        OnCreate();
    }
    // Worked out after OnCreate, which may itself have switched the component or object off.
    const bool live = enabled_ && object_.IsActiveInTree();
    if (live == live_) return;
    live_ = live;
    if (live) {
        GetScene().list(*this);
        OnEnable();
    } else {
        // Only marked here, because listed_ may be in the middle of a walk; the scene removes the
        // entry in endFrame.
        GetScene().hasIdleListed_ = true;
        OnDisable();
    }
}

}  // namespace zorvane
