#include "view/effects/ShatterWhiteBreakFX.h"

#include "board/pieces/Piece.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "services/helpers/Helper.h"

namespace zorvane {

void ShatterWhiteBreakFX::PlayOn(const Piece& piece, Float2 pos) {
    constexpr float delay = 0.25f;
    Object().StartRoutine(Korvel::Helper::DelayFunc(delay, [this, pos, color = piece.CellColor()] {
        // Only now: another heavy piece may have landed in the meantime.
        Object().SetPosition(pos);
        for (ParticleSystem* jet : Particles.For(color)) jet->Emit(GetScene().Chance.Range(5, 8));
    }));
}

}  // namespace zorvane
