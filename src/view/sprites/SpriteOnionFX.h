#pragma once

#include <vector>

#include "view/effects/OneShotFX.h"

namespace zorvane {

class SpriteRenderer;

/// Follows a moving sprite with fading copies of it, one a frame.
class SpriteOnionFX : public OneShotFX {
public:
    SpriteOnionFX(SceneObject& object, std::vector<SpriteRenderer*> sprs)
        : OneShotFX(object), Sprs(std::move(sprs)) {}

    /// A ring of copies, each on an object of its own.
    const std::vector<SpriteRenderer*> Sprs;
    /// The alpha that a copy loses with each frame of age, and that every copy lacks.
    float ReduceAlphaStep = 0.2f;
    float BaseReduceAlpha = 0.3f;

    /// `target` must not be turned by its parents.
    void SetTarget(const SpriteRenderer& target, float time);
    void ReturnToPool() override;

private:
    void Update() override;

    const SpriteRenderer* target_ = nullptr;
    float time_ = 0;
    std::size_t nextIndex_ = 0;
};

}  // namespace zorvane
