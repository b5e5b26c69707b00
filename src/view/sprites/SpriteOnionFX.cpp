/*
 * Leaves a fading trail behind a sprite by stamping its place, turn and image on one copy of a
 * ring each frame, until the time runs out.
 */
#include "view/sprites/SpriteOnionFX.h"

#include "engine/render/SpriteRenderer.h"
#include "view/Factory.h"

namespace zorvane {

void SpriteOnionFX::SetTarget(const SpriteRenderer& target, float time) {
    target_ = &target;
    time_ = time;
    nextIndex_ = 0;
    for (SpriteRenderer* copy : Sprs) copy->SetActive(false);
}

void SpriteOnionFX::ReturnToPool() {
    time_ = 0;
    factory_.ReturnSpriteOnionFX(*this);
}

void SpriteOnionFX::Update() {
    time_ -= deltaTime();
    if (time_ <= 0) return ReturnToPool();

    SpriteRenderer& newest = *Sprs[nextIndex_];
    newest.Object().SetPosition(target_->Object().Position());
    newest.Object().Local.Rotation = target_->Object().Local.Rotation;
    newest.Image = target_->Image;
    newest.SetActive(true);
    // The index steps backwards, so counting up from it runs from newest to oldest; the default
    // alphas are 0.5, 0.3, 0.1.
    for (std::size_t age = 0; age < Sprs.size(); ++age)
        Sprs[(nextIndex_ + age) % Sprs.size()]->Tint.a =
            1 - static_cast<float>(age + 1) * ReduceAlphaStep - BaseReduceAlpha;
    nextIndex_ = (nextIndex_ + Sprs.size() - 1) % Sprs.size();
}

}  // namespace zorvane
