#include "board/dormant/ChangeSpriteBehavior.h"

#include "board/cells/BaseCellLayer.h"
#include "engine/base/Log.h"
#include "view/sprites/SprLayer.h"

namespace zorvane {

bool ChangeSpriteBehavior::OnBehaviorEvent(CellLayerBehaviorType type) {
    if (type != CellLayerBehaviorType::NormalBlockDestroy) return false;
    if (CountToChange > 1) {
        --CountToChange;
        return false;
    }
    // Only a sprite layer has a sprite to change; any other still takes the new id.
    if (!dynamic_cast<SprLayer*>(&layer_)) Log::Warning("A sprite change on a layer that draws no sprite");
    layer_.ChangeTexture(IdToChange);
    layer_.RemoveBehavior(*this);
    return false;
}

}  // namespace zorvane
