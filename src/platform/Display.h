#pragma once

#include "engine/base/Math.h"

namespace zorvane {

class Renderer;

/// The screen. Positions are pixels from its lower-left corner.
class Display {
public:
    virtual ~Display() = default;

    virtual Int2 Size() const = 0;
    /// The area that no notch or system bar covers.
    virtual Rect SafeArea() const = 0;
    /// 0 when unknown.
    virtual float Dpi() const = 0;
    /// Null when nothing is drawn.
    virtual Renderer* GetRenderer() = 0;
};

}  // namespace zorvane
