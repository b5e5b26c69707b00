#pragma once

#include <glm/common.hpp>

#include "engine/base/Math.h"

namespace zorvane {

/// A mapping from one plane to another, given by where the axes and the origin end up.
struct Affine {
    Float2 X{1, 0};
    Float2 Y{0, 1};
    Float2 Origin{0, 0};

    static Affine Translation(Float2 offset) { return {.Origin = offset}; }

    Float2 Direction(Float2 v) const { return X * v.x + Y * v.y; }
    Float2 operator*(Float2 point) const { return Direction(point) + Origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), *this * inner.Origin};
    }

    float Determinant() const { return X.x * Y.y - X.y * Y.x; }

    /// A mapping that flattens the plane has no inverse; it gets one that sends everything to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        const float k = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Float2{Y.y, -X.y} * k, Float2{-Y.x, X.x} * k};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }
};

/// The smallest upright rectangle around where `place` puts `area`.
inline Rect BoundsOf(const Affine& place, Rect area) {
    Rect bounds{place * area.Min, place * area.Min};
    for (const Float2 corner : {area.Max, Float2(area.Min.x, area.Max.y), Float2(area.Max.x, area.Min.y)}) {
        bounds.Min = glm::min(bounds.Min, place * corner);
        bounds.Max = glm::max(bounds.Max, place * corner);
    }
    return bounds;
}

/// A placement within a parent: scaled, then turned anticlockwise by `Rotation` degrees, then moved.
struct Transform {
    Float2 Position{0, 0};
    float Rotation = 0;
    Float2 Scale{1, 1};

    bool operator==(const Transform&) const = default;

    Affine Matrix() const {
        if (Rotation == 0) return {{Scale.x, 0}, {0, Scale.y}, Position};
        // A half turn is exact, so that touches land on the same cells with the view upside down.
        const bool halfTurn = Rotation == 180;
        const float cos = halfTurn ? -1 : std::cos(Radians(Rotation));
        const float sin = halfTurn ? 0 : std::sin(Radians(Rotation));
        return {Float2{cos, sin} * Scale.x, Float2{-sin, cos} * Scale.y, Position};
    }
};

}  // namespace zorvane
