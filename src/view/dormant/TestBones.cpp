/*
 * Shows the first sprite on Trans1 to Trans3, then after three seconds the second on Trans1,
 * Trans3 and Trans4.
 */
#include "view/dormant/TestBones.h"

#include "engine/render/SkinnedSprite.h"

namespace zorvane {

Routine TestBones::swap() {
    constexpr float swapAfter = 3;
    SprRender.Image = Spr;
    Skin.Bones[0] = Trans1;
    Skin.Bones[1] = Trans2;
    Skin.Bones[2] = Trans3;
    co_await Seconds(swapAfter);
    SprRender.Image = Spr2;
    Skin.Bones[1] = Trans3;
    Skin.Bones[2] = Trans4;
}

}  // namespace zorvane
