#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace zorvane {

/// The banner that says the match is lost.
class OutOfMoveFX : public Component {
public:
    OutOfMoveFX(SceneObject& object, std::initializer_list<Tinted*> parts)
        : Component(object), parts_(parts) {}

    /// How long it is seen, fades included.
    float TimeToOut = 2;

    /// From the start, even if it is showing.
    void Active();

private:
    void OnCreate() override;
    void OnDisable() override { Object().KillTweens(); }

    std::vector<Tinted*> parts_;
};

}  // namespace zorvane
