#pragma once

#include <array>

#include "engine/render/SpriteRenderer.h"

namespace zorvane {

/// One bone of a skeleton: a unit long, along its own x axis.
struct Bone {
    /// Its placement in its parent, or in the sprite's space when it has none.
    Transform Local;
    /// The placement in which it leaves the sprite as drawn.
    Transform Rest;
    const Bone* Parent = nullptr;

    Affine Matrix() const { return Parent ? Parent->Matrix() * Local.Matrix() : Local.Matrix(); }
    Affine RestMatrix() const { return Parent ? Parent->RestMatrix() * Rest.Matrix() : Rest.Matrix(); }
    bool IsAtRest() const { return Local == Rest && (!Parent || Parent->IsAtRest()); }
};

/// A sprite on a fine mesh, each point of which follows the bones nearest to it.
class SkinnedSprite : public SpriteRenderer {
public:
    using SpriteRenderer::SpriteRenderer;

    /// Empty slots are null.
    std::array<const Bone*, 4> Bones{};

    void Paint(Painter& painter) override;
};

}  // namespace zorvane
