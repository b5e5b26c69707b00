#pragma once

#include <array>
#include <cstdint>

#include "bake/art/Drawing.h"

namespace zorvane::bake {

/// Premultiplied RGBA pixels, top row first.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap() = default;
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(width * height) {}

    Pixel& At(int x, int y) { return Pixels[y * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[y * Width + x]; }

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;
};

/// A drawing turned into pixels, with what its root element says about their use.
struct Sprite {
    static constexpr int MaxSide = 2000;

    std::string Name;
    std::string Group = "main";
    Bitmap Image;
    std::array<double, 2> Pivot = {0.5, 0.5};
    double PixelsPerUnit = 128;
    /// Left, bottom, right, top.
    std::array<int, 4> Border = {};
};

/// Renders on every core. Throws, naming the file, when a drawing is bad.
std::vector<Sprite> Render(const std::vector<Drawing>& drawings);

}  // namespace zorvane::bake
