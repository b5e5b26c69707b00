#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace zorvane {

/// Stops the game's time for as long as its object is shown: a lesson popup keeps the board as it was.
class StopsGameTime : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override { GetScene().Time.Scale = 0; }
    void OnDisable() override { GetScene().Time.Scale = 1; }
};

}  // namespace zorvane
