/*
 * Colours two glows to match the destroyed piece and then plays the base class's clip. The effect
 * can end through the base's AnimComplete, which runs the callbacks first, or through
 * AnimSelfComplete, which skips them.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "view/Factory.h"
#include "view/effects/BasePieceFX.h"
#include "view/effects/FXConfig.h"

namespace zorvane {

/// A hammer piece going out in a flash of its colour.
class PieceShatterColorDestroyFX : public BasePieceFX {
public:
    PieceShatterColorDestroyFX(SceneObject& object, Animator& anim, SpriteRenderer& glow1,
                               SpriteRenderer& glow2)
        : BasePieceFX(object, anim), Glow1(glow1), Glow2(glow2) {}

    SpriteRenderer& Glow1;
    SpriteRenderer& Glow2;

    void PlayAnim(const Piece& piece, CellLayerColor color) override {
        // The tint is set before the clip starts, so a pooled effect doesn't begin in its previous
        // colour.
        Glow1.Tint = Glow2.Tint = Global::Instance->GFXConfig->GetCellLayerColor(color);
        BasePieceFX::PlayAnim(piece, color);
    }

    /// Ends without the callbacks.
    void AnimSelfComplete() { ReturnToPool(); }
    void ReturnToPool() override { factory_.ReturnPieceShatterColorDestroyFX(*this); }
};

}  // namespace zorvane
