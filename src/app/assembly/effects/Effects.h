#pragma once

#include "engine/scene/SceneObject.h"

namespace zorvane {

/// Every effect: the templates of the pooled ones, and the scene objects of the others.
void AssembleEffects(SceneObject& root);

// Its subjects. `stage` lies in the board's own space, and is cleared when a match ends.
void AssembleBoardEffects(SceneObject& stage);
void AssembleHammerEffects(SceneObject& stage);
void AssembleBreakEffects(SceneObject& stage);
/// `upright` has its origin in the board's middle, and does not turn with the board.
void AssembleBanners(SceneObject& upright);
void AssembleDormantEffects();

}  // namespace zorvane
