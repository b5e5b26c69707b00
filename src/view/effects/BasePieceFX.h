#pragma once

#include <functional>
#include <vector>

#include "board/cells/LayerTypes.h"
#include "view/effects/OneShotFX.h"

namespace zorvane {

class Animator;
class Piece;

/// An effect that plays one clip on a piece. The clip ends by calling `AnimComplete`.
class BasePieceFX : public OneShotFX {
public:
    static constexpr std::string_view AnimName = "Play";

    BasePieceFX(SceneObject& object, Animator& anim) : OneShotFX(object), anim_(anim) {}

    /// Forgotten when the effect goes back.
    std::vector<std::function<void()>> OnAnimComplete;

    virtual void PlayAnim(const Piece& piece, CellLayerColor color);
    void AnimComplete();
    void OnReturnToPool() override;

private:
    void cutShort() override { AnimComplete(); }

    Animator& anim_;
};

}  // namespace zorvane
