#pragma once

#include "view/effects/BasePieceFX.h"

namespace zorvane {

class ParticleSystem;
class SpriteMask;
class SpriteRenderer;

/// A piece breaking up: a copy of its sprite flashes and swells over the single blocks that take its place.
class PieceShatterFX : public BasePieceFX {
public:
    struct Parts {
        Animator& Anim;
        /// Everything else hangs from it, and the clip turns and scales it.
        SceneObject& Pivot;
        SpriteRenderer& BlockRender;
        /// On the same object as `BlockRender`.
        SpriteMask& Mask;
        ParticleSystem& Sparks;
    };

    PieceShatterFX(SceneObject& object, const Parts& parts)
        : BasePieceFX(object, parts.Anim), parts_(parts) {}

    void PlayAnim(const Piece& piece, CellLayerColor color) override;
    void ReturnToPool() override;

private:
    Parts parts_;
};

}  // namespace zorvane
