/*
 * Waits out the delay, then moves to the spot and emits both particle systems, so the object stays
 * put until then.
 */
#include "view/effects/HammerShatterFX.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "services/helpers/Helper.h"

namespace zorvane {

void HammerShatterFX::Show(Float2 pos, float delay) {
    Object().StartRoutine(Korvel::Helper::DelayFunc(delay, [this, pos] {
        Object().SetPosition(pos);
        Glow.Emit(3);
        Star.Emit(GetScene().Chance.Range(5, 8));
    }));
}

}  // namespace zorvane
