/*
 * Counts destroys down and removes the layer on the last: from a DestroyCount of 3, two events
 * leave 2 and then 1, and the third removes it.
 */
#include "board/dormant/DestroyNormalBehavior.h"

#include "board/cells/BaseCellLayer.h"
#include "board/cells/Cell.h"

namespace zorvane {

bool DestroyNormalBehavior::OnBehaviorEvent(CellLayerBehaviorType type) {
    if (type != CellLayerBehaviorType::NormalBlockDestroy) return false;
    if (DestroyCount < 2) {
        cell_.RemoveLayer(layer_);
    } else {
        --DestroyCount;
    }
    return true;
}

}  // namespace zorvane
