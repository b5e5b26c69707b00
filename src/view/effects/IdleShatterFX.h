#pragma once

#include "view/effects/BaseIdleAnimFX.h"

namespace zorvane {

class Piece;
class SpriteRenderer;

/// The glow of a hammer piece.
class IdleShatterColorFX : public BaseIdleAnimFX {
public:
    IdleShatterColorFX(SceneObject& object, SpriteRenderer& glowRender)
        : BaseIdleAnimFX(object), GlowRender(glowRender) {}

    SpriteRenderer& GlowRender;

    /// Trades the glow's own colour for the piece's.
    void SetData(const Piece& piece);
    void ReturnToPool() override;
};

/// The glow of a heavy piece.
class IdleShatterWhiteFX : public BaseIdleAnimFX {
public:
    using BaseIdleAnimFX::BaseIdleAnimFX;

    void ReturnToPool() override;
};

}  // namespace zorvane
