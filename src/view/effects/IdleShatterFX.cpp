/*
 * Tints the pooled glows of pieces and hands each back to its own pool in the factory, after which
 * its object is detached.
 */
#include "view/effects/IdleShatterFX.h"

#include "board/pieces/Piece.h"
#include "engine/render/SpriteRenderer.h"
#include "view/Factory.h"
#include "view/effects/FXConfig.h"

namespace zorvane {

void IdleShatterColorFX::SetData(const Piece& piece) {
    const FXConfig& config = *Global::Instance->GFXConfig;
    // Any colour but COLOR1 takes the second colour.
    GlowRender.Tint = piece.CellColor() == CellLayerColor::COLOR1 ? config.FirstColor : config.SecondColor;
}

void IdleShatterColorFX::ReturnToPool() {
    Global::Instance->Factory->ReturnIdleShatterColorFX(*this);
    Object().Detach();
}

void IdleShatterWhiteFX::ReturnToPool() {
    Global::Instance->Factory->ReturnIdleShatterWhiteFX(*this);
    Object().Detach();
}

}  // namespace zorvane
