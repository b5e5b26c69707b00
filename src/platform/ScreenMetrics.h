#pragma once

#include <algorithm>

#include "platform/Display.h"

namespace zorvane {

/// A screen in physical terms. One that does not know its dots per inch is taken for a common phone's.
struct ScreenMetrics {
    static constexpr float DpPerInch = 160;
    static constexpr float PhoneWidthInDp = 360;
    static constexpr float TabletInches = 6.5f;

    static ScreenMetrics Of(const Display& display) {
        const Float2 size = display.Size();
        const float assumed = std::max(1.0f, std::min(size.x, size.y)) / PhoneWidthInDp * DpPerInch;
        return {size, display.SafeArea(), display.Dpi() > 0 ? display.Dpi() : assumed};
    }

    Float2 Size;
    Rect SafeArea;
    float Dpi;

    /// Pixels to a density-independent pixel, or dp.
    float Density() const { return Dpi / DpPerInch; }
    bool IsTablet() const { return Length(Size / Dpi) >= TabletInches; }
};

}  // namespace zorvane
