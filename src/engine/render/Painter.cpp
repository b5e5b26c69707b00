/*
 * Builds the draw list of one picture. `Begin` empties the list, and each shape then opens a mesh
 * with `BeginMesh`, adds its vertices and adds triangles that name them. Vertices and triangles go
 * to the last draw call, so a mesh must be finished before the next is begun. `Draw` chooses how a
 * sprite fills its area, while `DrawMasked` first cuts the sprite's outline to the mask's
 * rectangle.
 */
#include "engine/render/Painter.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

namespace zorvane {
namespace {

// Indices are 16 bits wide and count from their call's first vertex, so they reach 0 to 65535.
constexpr std::size_t MaxVerticesPerCall = 65536;

Pixel toPixel(Color color) {
    // Rounds half away from zero, as lround does, with no library call: the value is never negative, and
    // in double the sum is exact.
    const auto byte = [](float channel) {
        // The cast drops the fraction: a channel of 0.5 gives 128.0 and so 128, and 1 gives 255.5
        // and so 255.
        const double halfUp = static_cast<double>(Clamp01(channel) * 255) + 0.5;
        return static_cast<std::uint8_t>(halfUp);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Float2 uvAt(const Sprite& sprite, Float2 point) {
    return sprite.Uv.At((point - sprite.Bounds.Min) / sprite.Bounds.Size());
}

/// A rectangle cut by up to four straight lines.
struct Polygon {
    // A cut that crosses a convex outline drops at least one corner and adds two, so four cuts of
    // a rectangle leave at most eight.
    std::array<Float2, 12> corners{};
    int count = 0;

    /// The part on which `sign` times (the coordinate minus `limit`) is not negative.
    Polygon Cut(int axis, float limit, float sign) const {
        Polygon kept;
        for (int i = 0; i < count && kept.count + 2 <= std::ssize(corners); ++i) {
            const Float2 from = corners[i];
            const Float2 to = corners[(i + 1) % count];
            const float a = (from[axis] - limit) * sign;
            const float b = (to[axis] - limit) * sign;
            if (a >= 0) kept.corners[kept.count++] = from;
            // The ends lie on different sides, so `a - b` is never zero; distances 1 and -3 put
            // the new corner a quarter of the way along.
            if ((a < 0) != (b < 0)) kept.corners[kept.count++] = Lerp(from, to, a / (a - b));
        }
        return kept;
    }
};

}  // namespace

Painter::Painter(Renderer& renderer, Assets& assets)
    : renderer_(renderer),
      spriteShader_(assets.GetShader("sprite")),
      washShader_(assets.GetShader("washed")),
      maskShader_(assets.GetShader("masked")),
      textShader_(assets.GetShader("text")) {
    list_.Vertices.reserve(16384);
    list_.Indices.reserve(65536);
    list_.Calls.reserve(128);
}

void Painter::Begin(Int2 size, Color background, float time) {
    list_.Background = background;
    list_.Time = time;
    list_.Vertices.clear();
    list_.Indices.clear();
    list_.Calls.clear();
    firstTimed_.reset();
    // Together with the `- 1` in `AddVertex` this takes pixels to the range -1 to 1: in a target
    // 800 wide, pixel 600 becomes 600 * 2 / 800 - 1 = 0.5.
    toUnit_ = 2.0f / Float2(size);
    Clip.reset();
}

void Painter::BeginMesh(const Brush& brush, int vertexCount) {
    // Most sprites are not washed, and in software every step of a shader counts for each of their pixels.
    const Shader& shader = brush.Surface.Program      ? *brush.Surface.Program
                           : brush.Surface.Wash.a > 0 ? washShader_
                                                      : spriteShader_;
    const DrawState state{shader.Id(renderer_), brush.Page.Id(), brush.Surface.Parameters, Clip,
                          brush.Surface.Opaque};
    // Noted before the mesh adds its indices, so that it marks where the timed triangles begin.
    if (shader.ReadsTime() && !firstTimed_) firstTimed_ = list_.Indices.size();
    const auto vertices = static_cast<std::uint32_t>(list_.Vertices.size());
    // The limit is checked only here, so `vertexCount` must cover all the mesh will add. A mesh is
    // never split, and must fit into one call by itself.
    if (list_.Calls.empty() || list_.Calls.back().State != state ||
        vertices + vertexCount - list_.Calls.back().FirstVertex > MaxVerticesPerCall) {
        list_.Calls.push_back({state, vertices, static_cast<std::uint32_t>(list_.Indices.size()), 0});
    }
    // With 120 vertices in the list and a call that starts at 100, this is 20, and the mesh's
    // corner 3 gets index 23.
    meshStart_ = static_cast<int>(vertices - list_.Calls.back().FirstVertex);
    // The wash colour and the additive flag travel in the vertices, not in the call's state, so
    // two different washes can still share a call.
    wash_ = brush.Surface.Wash.a > 0 ? toPixel(brush.Surface.Wash) : Pixel{};
    additive_ = brush.Surface.Additive;
    // Comes after `additive_` is set, because the tint's alpha depends on it.
    SetTint(brush.Tint);
}

void Painter::SetTint(Color tint) {
    // With premultiplied alpha, light that covers nothing is simply added.
    const float alpha = Clamp01(tint.a);
    // A tint of (1, 0.5, 0) at alpha 0.5 is stored as 128, 64, 0, with alpha 128, or 0 when
    // additive.
    color_ = toPixel({tint.r * alpha, tint.g * alpha, tint.b * alpha, additive_ ? 0 : alpha});
}

void Painter::AddTriangle(int a, int b, int c) {
    for (const int corner : {a, b, c})
        list_.Indices.push_back(static_cast<std::uint16_t>(meshStart_ + corner));
    list_.Calls.back().IndexCount += 3;
}

void Painter::AddGrid(int columns, int rows) {
    // Columns and rows count vertices, not cells: 4 by 4 makes nine cells and 54 indices.
    const int count = 6 * (columns - 1) * (rows - 1);
    list_.Calls.back().IndexCount += count;
    list_.Indices.resize(list_.Indices.size() + count);
    auto index = list_.Indices.end() - count;
    for (int y = 0; y + 1 < rows; ++y) {
        for (int x = 0; x + 1 < columns; ++x) {
            // In the first mesh of a call with 4 columns, cell (1, 2) starts at corner 9 and gives
            // the triangles 9, 10, 13 and 10, 14, 13.
            const int corner = meshStart_ + y * columns + x;
            for (const int offset : {0, 1, columns, 1, columns + 1, columns}) {
                *index++ = static_cast<std::uint16_t>(corner + offset);
            }
        }
    }
}

void Painter::Quad(const Brush& brush, const Affine& place, Rect area, Rect uv, Float2 extra) {
    BeginMesh(brush, 4);
    addRectangle(place, area, uv, extra);
}

void Painter::addRectangle(const Affine& place, Rect area, Rect uv, Float2 extra) {
    // Several may share a mesh, so the corners are counted from where this one starts.
    const auto first = static_cast<int>(list_.Vertices.size() - list_.Calls.back().FirstVertex);
    AddVertex(place * area.Min, uv.Min, extra);
    AddVertex(place * Float2(area.Max.x, area.Min.y), {uv.Max.x, uv.Min.y}, extra);
    AddVertex(place * Float2(area.Min.x, area.Max.y), {uv.Min.x, uv.Max.y}, extra);
    AddVertex(place * area.Max, uv.Max, extra);
    for (const int corner : {0, 1, 2, 1, 3, 2})
        list_.Indices.push_back(static_cast<std::uint16_t>(first + corner));
    list_.Calls.back().IndexCount += 6;
}

void Painter::Draw(const Sprite& sprite, const Affine& place, Rect area, SpriteFill fill, Color tint,
                   const Material& material) {
    if (tint.a <= 0) return;
    const Brush brush{*sprite.Page, tint, material};
    switch (fill) {
        case SpriteFill::Stretch: return Quad(brush, place, area, sprite.Uv);
        case SpriteFill::Sliced: return drawSliced(brush, sprite, place, area);
        case SpriteFill::Tiled: return drawTiled(brush, sprite, place, area);
        case SpriteFill::Fit: {
            const Float2 room = area.Size() / sprite.Bounds.Size();
            // The tighter axis decides: a 2 by 1 sprite in an 8 by 3 area has room (4, 3), so it
            // is drawn 6 by 3 in the middle.
            const Float2 half = sprite.Bounds.Size() * std::min(room.x, room.y) / 2.0f;
            return Quad(brush, place, {area.Center() - half, area.Center() + half}, sprite.Uv);
        }
    }
}

void Painter::drawSliced(const Brush& brush, const Sprite& sprite, const Affine& place, Rect area) {
    // In an area too small for the borders they shrink, on both axes alike so that corners stay round.
    const Float2 room = area.Size() / glm::max(sprite.BorderMin + sprite.BorderMax, 1e-6f);
    const float shrink = std::min({1.0f, room.x, room.y});
    const Float2 lines[] = {area.Min, area.Min + sprite.BorderMin * shrink,
                            area.Max - sprite.BorderMax * shrink, area.Max};
    const Float2 uvs[] = {sprite.Uv.Min, uvAt(sprite, sprite.Bounds.Min + sprite.BorderMin),
                          uvAt(sprite, sprite.Bounds.Max - sprite.BorderMax), sprite.Uv.Max};
    BeginMesh(brush, 16);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) AddVertex(place * Float2(lines[x].x, lines[y].y), {uvs[x].x, uvs[y].y});
    }
    AddGrid(4, 4);
}

void Painter::drawTiled(const Brush& brush, const Sprite& sprite, const Affine& place, Rect area) {
    // The tiles of a row share a mesh, so that the brush is looked at once a row rather than once a tile.
    constexpr int MostTilesPerMesh = 1024;
    const Float2 tile = sprite.Bounds.Size();
    // The small allowance keeps rounding from adding a sliver of a tile: 3.0004 tiles count as 3,
    // but 2.5 still count as 3.
    const Int2 tiles(glm::ceil(area.Size() / tile - 1e-3f));
    for (int y = 0; y < tiles.y; ++y) {
        for (int x = 0; x < tiles.x; ++x) {
            if (x % MostTilesPerMesh == 0) BeginMesh(brush, 4 * std::min(tiles.x - x, MostTilesPerMesh));
            const Float2 corner = area.Min + tile * Float2(x, y);
            const Rect part{corner, glm::min(corner + tile, area.Max)};
            // A tile cut short by the area's edge shows only the matching part of the picture,
            // from its lower-left corner.
            addRectangle(place, part, {sprite.Uv.Min, sprite.Uv.At(part.Size() / tile)});
        }
    }
}

void Painter::DrawMasked(const Sprite& sprite, const Affine& place, const Sprite& mask,
                         const Affine& maskPlace, Color tint, Material material) {
    // Beyond its own rectangle the mask would show its neighbours on the page, so the sprite is cut to it.
    const Affine toMask = maskPlace.Inverse() * place;
    Polygon shape;
    // The corners go around the outline, not row by row, since `Cut` takes neighbours as edges.
    for (const Float2 corner : {Float2(0, 0), Float2(1, 0), Float2(1, 1), Float2(0, 1)}) {
        shape.corners[shape.count++] = toMask * sprite.Bounds.At(corner);
    }
    for (const int axis : {0, 1}) {
        shape = shape.Cut(axis, mask.Bounds.Min[axis], 1).Cut(axis, mask.Bounds.Max[axis], -1);
    }
    if (shape.count < 3 || tint.a <= 0) return;

    material.Program = &maskShader_;
    BeginMesh({*sprite.Page, tint, material}, shape.count);
    // The cut corners are in the mask's space, so they go back to the sprite's to find its texture
    // coordinates; the mask's own travel as the extra pair.
    const Affine toSprite = toMask.Inverse();
    for (const Float2 corner : std::span(shape.corners).first(shape.count)) {
        AddVertex(maskPlace * corner, uvAt(sprite, toSprite * corner), uvAt(mask, corner));
    }
    // The outline is convex, so a fan from its first corner fills it: five corners make three
    // triangles.
    for (int i = 2; i < shape.count; ++i) AddTriangle(0, i - 1, i);
}

}  // namespace zorvane
