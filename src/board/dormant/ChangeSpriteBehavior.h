#pragma once

#include "board/cells/CellLayerBehavior.h"
#include "engine/base/Math.h"

namespace zorvane {

/// Gives a block another sprite once it has lived through a number of destroys, then lets go of it.
class ChangeSpriteBehavior : public CellLayerBehavior {
public:
    using CellLayerBehavior::CellLayerBehavior;

    /// The destroy that changes the sprite: the first at 1 or less.
    int CountToChange = 0;
    LayerTextureId IdToChange = LayerTextureId::Background_Basic;
    zorvane::Color Color = White;

    bool OnBehaviorEvent(CellLayerBehaviorType type) override;
};

}  // namespace zorvane
