/*
 * Bends a sprite with its bones by laying it on a grid and moving each grid point to a weighted
 * mean of where the bones would carry it. Without an image, or with no bone out of its rest, it
 * paints as a plain sprite.
 */
#include "engine/render/SkinnedSprite.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/render/Painter.h"

namespace zorvane {
namespace {

constexpr float QuadsPerUnit = 4;

struct Influence {
    Float2 middle;
    Affine deform;
};

Float2 skin(Float2 point, std::span<const Influence> influences) {
    Float2 sum{0, 0};
    float total = 0;
    for (const Influence& influence : influences) {
        // A bell around the bone's middle: wide enough to bend like jelly, narrow enough to keep cells apart.
        const float falloff = 1 / (0.6f + LengthSquared(point - influence.middle));
        // The cube makes near bones win: the weight is about 4.63 at a bone's middle and 0.24 one
        // unit away.
        const float weight = falloff * falloff * falloff;
        sum += influence.deform * point * weight;
        total += weight;
    }
    // Needs at least one influence; `Paint` has returned by now if every slot is empty.
    return sum / total;
}

}  // namespace

void SkinnedSprite::Paint(Painter& painter) {
    if (!Image || std::ranges::all_of(Bones, [](const Bone* bone) { return !bone || bone->IsAtRest(); })) {
        return SpriteRenderer::Paint(painter);
    }

    const Affine place = painter.View * Object().WorldMatrix();
    std::array<Influence, 4> influences{};
    std::size_t count = 0;
    for (const Bone* bone : Bones) {
        if (!bone) continue;
        const Affine rest = bone->RestMatrix();
        // Read from the right: out of the rest pose into the bone's space, on to its present pose,
        // then to the target.
        influences[count++] = {rest * Float2(0.5f, 0), place * bone->Matrix() * rest.Inverse()};
    }

    // A width of 1.1 units gives 4.4, so 5 quads and 6 points a row.
    const Int2 quads(glm::ceil(Image->Bounds.Size() * QuadsPerUnit));
    painter.BeginMesh({*Image->Page, Tint, Surface}, (quads.x + 1) * (quads.y + 1));
    for (int y = 0; y <= quads.y; ++y) {
        for (int x = 0; x <= quads.x; ++x) {
            const Float2 fraction = Float2(x, y) / Float2(quads);
            painter.AddVertex(skin(Image->Bounds.At(fraction), {influences.data(), count}),
                              Image->Uv.At(fraction));
        }
    }
    painter.AddGrid(quads.x + 1, quads.y + 1);
}

}  // namespace zorvane
