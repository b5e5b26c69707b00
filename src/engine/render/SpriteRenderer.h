#pragma once

#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace zorvane {

/// A shape, never drawn itself, that sprites of the same atlas page can be confined to.
class SpriteMask : public Component {
public:
    explicit SpriteMask(SceneObject& object, const Sprite* sprite = nullptr)
        : Component(object), Image(sprite) {}

    const Sprite* Image;
};

/// Draws one sprite in the world.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(SceneObject& object, const Sprite* sprite = nullptr)
        : Drawable(object), Image(sprite) {}

    const Sprite* Image;
    Material Surface;
    /// When set, the sprite fills this size around its pivot, in the way of `Fill`.
    std::optional<Float2> Size;
    SpriteFill Fill = SpriteFill::Stretch;
    const SpriteMask* Mask = nullptr;

    void Paint(Painter& painter) override;
    /// The smallest upright rectangle in the world around what it draws; empty without a sprite.
    Rect WorldBounds() const;

private:
    Rect area() const;
};

}  // namespace zorvane
