#pragma once

#include "engine/base/Math.h"

namespace zorvane {

class Texture;

/// A picture on a texture.
struct Sprite {
    Texture* Page = nullptr;
    /// Where its lower-left and upper-right corners are on the texture.
    Rect Uv{{0, 0}, {1, 1}};
    /// Its extent in units, around its pivot.
    Rect Bounds;
    /// The left and bottom, and right and top, margins that keep their size when it is sliced.
    Float2 BorderMin{0, 0};
    Float2 BorderMax{0, 0};
};

/// How a sprite fills an area.
enum class SpriteFill {
    Stretch,
    Sliced,  ///< The borders keep their size.
    Tiled,
    Fit,  ///< As large as it goes with its proportions kept.
};

}  // namespace zorvane
