#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "view/effects/ByColor.h"

namespace zorvane {

class ParticleSystem;
class Piece;

/// The jelly that squirts out on both sides from under a heavy piece.
class ShatterWhiteBreakFX : public Component {
public:
    using Jets = std::array<ParticleSystem*, 2>;

    ShatterWhiteBreakFX(SceneObject& object, const ByColor<Jets>& particles)
        : Component(object), Particles(particles) {}

    const ByColor<Jets> Particles;

    /// In the colour of the piece that is crushed.
    void PlayOn(const Piece& piece, Float2 pos);
};

}  // namespace zorvane
