#pragma once

#include "engine/base/Math.h"

namespace zorvane {

class SpriteDisplay;
struct Sprite;

/// The faint copy that marks where a piece stood while it is being dragged away from there.
class Ghost {
public:
    Ghost();

    const SpriteDisplay& Display() const { return display_; }

    void SetTexture(const Sprite* sprite);
    /// The piece has come to rest here.
    void Settle(Int2 position);
    /// The piece is being shown here: the ghost appears if that is somewhere else.
    void Follow(Int2 position);
    void Hide();
    /// Hides it until the piece settles again.
    void Suppress();
    /// Gives its sprite back to the pool. It must not be used afterwards.
    void Release();

private:
    SpriteDisplay& display_;
    Int2 position_{0, 0};
    bool suppressed_ = false;
};

}  // namespace zorvane
