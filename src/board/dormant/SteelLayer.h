#pragma once

#include "engine/scene/SceneObject.h"

namespace zorvane {

/// Marks a steel block in the scene. It has nothing of its own to do.
class SteelLayer final : public Component {
public:
    using Component::Component;
};

}  // namespace zorvane
