/*
 * Adds a child object, named after its sprite, that draws the sprite in the given layer and order.
 */
#include "app/assembly/Assembly.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"

namespace zorvane {

SpriteRenderer& AddSprite(SceneObject& parent, std::string_view sprite, SortingLayer layer, int order) {
    const Sprite& image = parent.GetScene().GetAssets().GetSprite(sprite);
    auto& renderer = parent.AddChild(std::string(sprite)).Add<SpriteRenderer>(&image);
    renderer.Sort(layer, order);
    return renderer;
}

}  // namespace zorvane
