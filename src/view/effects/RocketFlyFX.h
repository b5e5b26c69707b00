#pragma once

#include "engine/animation/Animator.h"
#include "view/Factory.h"
#include "view/effects/OneShotFX.h"

namespace zorvane {

/// A rocket's flight along its row. It sets off as soon as it is taken.
class RocketFlyFX : public OneShotFX {
public:
    static constexpr float Scale = 3;

    RocketFlyFX(SceneObject& object, Animator& anim) : OneShotFX(object), anim_(anim) {}

    void OnAnimComplete() { ReturnToPool(); }
    void ReturnToPool() override { factory_.ReturnRocketFly(*this); }

    void OnOutOfPool() override {
        Object().Local.Scale = Float2(Scale);
        OneShotFX::OnOutOfPool();
    }

private:
    void OnEnable() override { anim_.Play("RocketFly"); }

    Animator& anim_;
};

}  // namespace zorvane
