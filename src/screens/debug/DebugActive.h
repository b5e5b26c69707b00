#pragma once

#include "engine/scene/Component.h"
#include "screens/debug/DebugId.h"

namespace zorvane {

/// Keeps a developer's object hidden until the debug menu asks for its group.
class DebugActive : public Component {
public:
    DebugActive(SceneObject& object, DebugId id) : Component(object), Id(id) {}

    const DebugId Id;

private:
    void OnCreate() override;
};

}  // namespace zorvane
