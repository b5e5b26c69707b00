#pragma once

#include "engine/render/SpriteRenderer.h"
#include "view/Factory.h"
#include "view/effects/OneShotFX.h"

namespace zorvane {

/// A bare pooled sprite, for an effect to move as it likes.
class SpriteRender : public OneShotFX {
public:
    SpriteRender(SceneObject& object, SpriteRenderer& sprRender) : OneShotFX(object), SprRender(sprRender) {}

    SpriteRenderer& SprRender;

    void ReturnToPool() override { factory_.ReturnSpriteRender(*this); }

    void OnOutOfPool() override {
        Object().Local = {};
        SprRender.Tint = White;
        OneShotFX::OnOutOfPool();
    }
};

}  // namespace zorvane
