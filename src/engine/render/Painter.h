#pragma once

#include <span>

#include "engine/base/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "platform/Renderer.h"

namespace zorvane {

class Assets;

/// What the next triangles are painted with.
struct Brush {
    Texture& Page;
    Color Tint = White;
    Material Surface;
};

/// Turns shapes into a draw list, joining neighbours that are painted alike into one draw call. Positions are
/// pixels of the target. It keeps its buffers from picture to picture.
class Painter {
public:
    Painter(Renderer& renderer, Assets& assets);

    void Begin(Int2 size, Color background, float time);
    const DrawList& List() const { return list_; }
    /// Where the first triangles of a shader that reads the time begin in the indices, or their end.
    std::size_t FirstTimed() const { return firstTimed_.value_or(list_.Indices.size()); }

    /// From the world to the target.
    Affine View;
    std::optional<Rect> Clip;

    const Shader& TextShader() const { return textShader_; }

    void Quad(const Brush& brush, const Affine& place, Rect area, Rect uv, Float2 extra = {0, 0});
    void Draw(const Sprite& sprite, const Affine& place, Rect area, SpriteFill fill, Color tint,
              const Material& material);
    /// Draws `sprite` only where `mask`, a sprite of the same page, is opaque.
    void DrawMasked(const Sprite& sprite, const Affine& place, const Sprite& mask, const Affine& maskPlace,
                    Color tint, Material material);

    /// A mesh is `BeginMesh`, that many vertices, and triangles by the vertices' numbers within the mesh.
    void BeginMesh(const Brush& brush, int vertexCount);
    /// For the vertices that follow.
    void SetTint(Color tint);
    void AddVertex(Float2 position, Float2 uv, Float2 extra = {0, 0}) {
        // Filled in place: copying a vertex that was only just put together stalls the processor.
        Vertex& vertex = list_.Vertices.emplace_back();
        vertex.Position = position * toUnit_ - 1.0f;
        vertex.Uv = uv;
        vertex.Extra = extra;
        vertex.Color = color_;
        vertex.Wash = wash_;
    }
    void AddTriangle(int a, int b, int c);
    /// The triangles of vertices that were added row by row.
    void AddGrid(int columns, int rows);

private:
    void drawSliced(const Brush& brush, const Sprite& sprite, const Affine& place, Rect area);
    void drawTiled(const Brush& brush, const Sprite& sprite, const Affine& place, Rect area);
    /// The four corners of `area`, row by row, and the two triangles between them.
    void addRectangle(const Affine& place, Rect area, Rect uv, Float2 extra = {0, 0});

    Renderer& renderer_;
    const Shader& spriteShader_;
    const Shader& washShader_;
    const Shader& maskShader_;
    const Shader& textShader_;
    DrawList list_;
    Float2 toUnit_{1, 1};
    Pixel color_;
    Pixel wash_;
    bool additive_ = false;
    int meshStart_ = 0;
    std::optional<std::size_t> firstTimed_;
};

}  // namespace zorvane
