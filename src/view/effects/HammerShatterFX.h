#pragma once

#include "engine/scene/Component.h"

namespace zorvane {

class ParticleSystem;

/// The sparks where a flying hammer strikes. One object serves all the hammers of its colour.
class HammerShatterFX : public Component {
public:
    HammerShatterFX(SceneObject& object, ParticleSystem& glow, ParticleSystem& star)
        : Component(object), Glow(glow), Star(star) {}

    ParticleSystem& Glow;
    ParticleSystem& Star;

    void Show(Float2 pos, float delay);
};

}  // namespace zorvane
