/*
 * Plays the clip, then runs the callbacks before the return to the pool, since that return clears
 * the list.
 */
#include "view/effects/BasePieceFX.h"

#include "engine/animation/Animator.h"

namespace zorvane {

void BasePieceFX::PlayAnim(const Piece& /*piece*/, CellLayerColor /*color*/) {
    anim_.Play(AnimName);
}

void BasePieceFX::AnimComplete() {
    for (const auto& callback : OnAnimComplete) callback();
    ReturnToPool();
}

void BasePieceFX::OnReturnToPool() {
    OneShotFX::OnReturnToPool();
    Object().Detach();
    OnAnimComplete.clear();
}

}  // namespace zorvane
