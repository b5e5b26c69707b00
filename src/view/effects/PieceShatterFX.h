#pragma once

#include "view/effects/BasePieceFX.h"

namespace zorvane {

class ParticleSystem;
class SpriteMask;
class SpriteRenderer;
struct Sprite;

/// A piece breaking up: a copy of its sprite flashes and swells over the single blocks that take its place. A
/// piece drawn block by block has no sprite to copy, and breaks up in the effect's own picture of blocks
/// instead.
class PieceShatterFX : public BasePieceFX {
public:
    struct Parts {
        Animator& Anim;
        /// Everything else hangs from it, and the clip turns and scales it.
        SceneObject& Pivot;
        /// Made holding the effect's own picture of blocks, the size of the box around a piece of four.
        SpriteRenderer& BlockRender;
        /// On the same object as `BlockRender`.
        SpriteMask& Mask;
        ParticleSystem& Sparks;
    };

    /// The picture that `BlockRender` holds now is the effect's own.
    PieceShatterFX(SceneObject& object, const Parts& parts);

    void PlayAnim(const Piece& piece, CellLayerColor color) override;
    void ReturnToPool() override;

private:
    void LateUpdate() override;

    Parts parts_;
    const Sprite* ownPicture_;
    /// What the picture is tinted with before the flash whitens it.
    Color tint_ = White;
};

}  // namespace zorvane
