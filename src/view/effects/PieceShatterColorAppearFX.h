#pragma once

#include "view/effects/BasePieceFX.h"

namespace zorvane {

class SpriteRenderer;

/// A hammer piece popping into being. It stands in for the piece's own sprite until it is done.
class PieceShatterColorAppearFX : public BasePieceFX {
public:
    struct Parts {
        Animator& Anim;
        SpriteRenderer& MainBlock;
        SpriteRenderer& OverlayBlock;
        SpriteRenderer& CircleFlare;
    };

    PieceShatterColorAppearFX(SceneObject& object, const Parts& parts)
        : BasePieceFX(object, parts.Anim), parts_(parts) {}

    void PlayAnim(const Piece& piece, CellLayerColor color) override;
    void ReturnToPool() override;

private:
    Parts parts_;
};

}  // namespace zorvane
