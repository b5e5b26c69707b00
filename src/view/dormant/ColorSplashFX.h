#pragma once

#include "engine/render/SpriteRenderer.h"
#include "view/effects/OneShotFX.h"

namespace zorvane {

/// A splash of paint. It starts to spread as soon as it is taken, and is seen once it has a colour.
class ColorSplashFX : public OneShotFX {
public:
    ColorSplashFX(SceneObject& object, SpriteRenderer& render) : OneShotFX(object), Render(render) {}

    SpriteRenderer& Render;

    void SetColor(Color color);
    void ReturnToPool() override;
    void OnOutOfPool() override;
};

}  // namespace zorvane
