#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

namespace zorvane {

using Int2 = glm::ivec2;
using Float2 = glm::vec2;
using Float4 = glm::vec4;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Not clamped: `t` outside 0..1 overshoots.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// To the nearest whole number; halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// Stops at the ends of the range instead of overflowing. For counts that start from a stored number.
constexpr int SaturatingAdd(int a, int b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
}

inline float LengthSquared(Float2 v) {
    return v.x * v.x + v.y * v.y;
}

inline float Length(Float2 v) {
    return std::sqrt(LengthSquared(v));
}

/// An axis-aligned rectangle. Everywhere in the program y points up.
struct Rect {
    Float2 Min{0, 0};
    Float2 Max{0, 0};

    Float2 Size() const { return Max - Min; }
    Float2 Center() const { return (Min + Max) * 0.5f; }
    /// The point at a fraction of the width and height.
    Float2 At(Float2 fraction) const { return Min + Size() * fraction; }
    bool Contains(Float2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    bool operator==(const Rect&) const = default;
};

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
        const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// From "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Transparent{0, 0, 0, 0};

}  // namespace zorvane
