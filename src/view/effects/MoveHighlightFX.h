#pragma once

#include "engine/render/SpriteRenderer.h"
#include "shell/Global.h"
#include "view/effects/FXConfig.h"

namespace zorvane {

/// The band down the board that shows which columns a dragged piece will fall in.
class MoveHighlightFX : public Component {
public:
    /// The sprite must have a `Size`.
    MoveHighlightFX(SceneObject& object, SpriteRenderer& sprRender)
        : Component(object), SprRender(sprRender) {}

    SpriteRenderer& SprRender;

    void Show(int width, CellLayerColor color) {
        using enum CellLayerColor;
        SetActive(true);
        SprRender.Size->x = static_cast<float>(width);
        SprRender.Tint = fxConfig_.GetCellLayerColor(color == COLOR2 || color == WHITE ? color : COLOR1);
    }

private:
    const FXConfig& fxConfig_ = *Global::Instance->GFXConfig;
};

}  // namespace zorvane
