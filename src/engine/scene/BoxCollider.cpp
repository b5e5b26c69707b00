/*
 * Finds the box colliders under a point by walking the scene's live components.
 */
#include "engine/scene/BoxCollider.h"

#include "engine/scene/Scene.h"

namespace zorvane {

std::span<BoxCollider*> CollidersAt(const Scene& scene, Float2 point, ObjectLayer layer,
                                    std::span<BoxCollider*> buffer) {
    std::size_t count = 0;
    scene.ForEachLive([&](Component& component) {
        // The layer test comes before the costlier cast; once the buffer is full, the rest are
        // passed over.
        if (component.Object().Layer != layer || count == buffer.size()) return;
        auto* collider = dynamic_cast<BoxCollider*>(&component);
        // Box is in the object's local space, so the point is brought there.
        if (collider && collider->Box.Contains(collider->Object().WorldMatrix().Inverse() * point)) {
            buffer[count++] = collider;
        }
    });
    return buffer.first(count);
}

}  // namespace zorvane
