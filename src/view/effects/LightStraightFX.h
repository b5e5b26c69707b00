#pragma once

#include "board/cells/LayerTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "view/effects/OneShotFX.h"

namespace zorvane {

/// The beam of light that shoots along a cleared row or a shattered column.
class LightStraightFX : public OneShotFX {
public:
    static constexpr float Duration = 0.3f;

    /// The sprite is one unit long, on a child object.
    LightStraightFX(SceneObject& object, SpriteRenderer& sprRender)
        : OneShotFX(object), SprRender(sprRender) {}

    SpriteRenderer& SprRender;

    /// Grows from its middle to `length` cells. Any colour but white is shown as blue.
    void PlayAnim(CellLayerColor color, float length);
    void ReturnToPool() override;
    void OnOutOfPool() override;
};

}  // namespace zorvane
