/*
 * Creates two parents for effects, one under the given root and one under the camera's object, has
 * both cleared at the end of a level, and fills them subject by subject.
 */
#include "app/assembly/effects/Effects.h"

#include "engine/render/Camera.h"
#include "view/effects/ClearOnLevelEnd.h"

namespace zorvane {

void AssembleEffects(SceneObject& root) {
    SceneObject& stage = root.AddChild("Effects");
    SceneObject& upright = Global::Instance->GCamera->Object().AddChild("Banners");
    stage.Add<ClearOnLevelEnd>();
    upright.Add<ClearOnLevelEnd>();

    AssembleBoardEffects(stage);
    AssembleHammerEffects(stage);
    AssembleBreakEffects(stage);
    AssembleBanners(upright);
    AssembleDormantEffects();
}

}  // namespace zorvane
