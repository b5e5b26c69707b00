#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/base/Math.h"

namespace zorvane {

/// From a smooth-edged picture of a shape, a byte a pixel, makes one that is `reach` pixels larger on every
/// side and holds distances from the shape's edge: 0 at `reach` outside it, 128 on it, 255 at `reach` inside.
std::string DistanceField(std::span<const std::uint8_t> coverage, Int2 size, int reach);

}  // namespace zorvane
