#pragma once

#include <span>

#include "engine/scene/SceneObject.h"

namespace zorvane {

/// A rectangle that point queries can find while it is live.
class BoxCollider : public Component {
public:
    BoxCollider(SceneObject& object, Rect box) : Component(object), Box(box) {}

    Rect Box;
};

/// The colliders on `layer` that hold `point`, as many as fit into `buffer`.
std::span<BoxCollider*> CollidersAt(const Scene& scene, Float2 point, ObjectLayer layer,
                                    std::span<BoxCollider*> buffer);

}  // namespace zorvane
