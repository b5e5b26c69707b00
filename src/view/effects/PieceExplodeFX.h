#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "view/effects/ByColor.h"

namespace zorvane {

/// The drops of jelly that a cleared block bursts into.
class PieceExplodeFX : public Component {
public:
    PieceExplodeFX(SceneObject& object, ByColor<ParticleSystem*> particles)
        : Component(object), Particles(particles) {}

    const ByColor<ParticleSystem*> Particles;

    void Emit(Float2 pos, CellLayerColor color) {
        ParticleSystem& drops = *Particles.For(color);
        drops.Object().SetPosition(pos);
        drops.Emit(GetScene().Chance.Range(3, 5));
    }
};

}  // namespace zorvane
