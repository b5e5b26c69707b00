#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace zorvane {

enum class TextureId : std::uint32_t { None };
enum class ShaderId : std::uint32_t { None };

enum class TextureKind {
    Picture,  ///< Premultiplied RGBA; mipmapped when both sides are powers of two (see `MipmapBytes`).
    Alpha,    ///< One byte a pixel, read as alpha; can be updated.
    Target,   ///< RGBA, to be drawn into.
    /// A target that is shown pixel for pixel on a screen of its size, and so read without filtering.
    ScreenCopy,
};

/// The size of the mipmap that follows one of this size.
inline Int2 NextMipmap(Int2 size) {
    return {std::max(size.x / 2, 1), std::max(size.y / 2, 1)};
}

/// The bytes of a mipmapped picture of this size followed by all its mipmaps, each half the size of the one
/// before down to 1 x 1. A picture created from that many needs none made for it.
inline std::size_t MipmapBytes(Int2 size) {
    std::size_t bytes = 0;
    for (Int2 level = size;; level = NextMipmap(level)) {
        bytes += 4 * static_cast<std::size_t>(level.x) * static_cast<std::size_t>(level.y);
        if (level == Int2{1, 1}) return bytes;
    }
}

/// Eight bits a channel: red, green, blue and alpha in memory order.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A fragment shader receives these as `v_uv`, `v_extra`, `v_color` and `v_wash`.
struct Vertex {
    Float2 Position;  ///< From -1 to 1 across the target.
    Float2 Uv;        ///< v is 0 on an uploaded texture's first row, and on a target's bottom row.
    Float2 Extra;
    Pixel Color;
    Pixel Wash;

    bool operator==(const Vertex&) const = default;
};

/// What the triangles of one draw call share.
struct DrawState {
    ShaderId Shader = ShaderId::None;
    TextureId Texture = TextureId::None;  ///< The shader's `u_texture`.
    Float4 Parameters{0};                 ///< The shader's `u_parameters`.
    std::optional<Rect> Clip;             ///< In the target's pixels.
    /// Replaces what lies beneath instead of being blended over it.
    bool Opaque = false;

    bool operator==(const DrawState&) const = default;
};

struct DrawCall {
    DrawState State;
    std::uint32_t FirstVertex = 0;  ///< Indices count from this vertex.
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;

    bool operator==(const DrawCall&) const = default;
};

/// One picture, ready for the graphics card: triangles blended in order, with premultiplied alpha.
struct DrawList {
    Color Background = Transparent;
    float Time = 0;  ///< The shaders' `u_time`.
    std::vector<Vertex> Vertices;
    std::vector<std::uint16_t> Indices;
    std::vector<DrawCall> Calls;
};

/// Pixels in memory, top row first.
struct Picture {
    Int2 Size{0, 0};
    std::vector<Pixel> Pixels;

    /// The bytes of a 24-bit PNG file.
    std::string EncodePng() const;
};

/// The graphics card. Shaders live as long as it does.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// `fragmentSource` is a GLSL ES 1.00 `main`; precision, varyings and uniforms are declared for it.
    virtual ShaderId CreateShader(std::string_view fragmentSource) = 0;
    /// Told of each part of a texture's bytes as soon as the renderer has read it for the last time.
    using BytesRead = std::function<void(std::span<const char>)>;

    /// With no `bytes` the texture starts out clear. `read`, when given, hears of every part of `bytes` in
    /// turn, so that a large picture need not be held twice while it is handed over.
    virtual TextureId CreateTexture(TextureKind kind, Int2 size, std::span<const char> bytes,
                                    const BytesRead& read = nullptr) = 0;
    virtual void UpdateTexture(TextureId texture, Int2 corner, Int2 size, std::span<const char> bytes) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Clears `target` to the list's background and draws the list. `TextureId::None` is the screen. A
    /// texture target may be left as it is when the list would paint it just as it already stands.
    virtual void Draw(const DrawList& list, TextureId target) = 0;
    /// Draws into `target` once more the list last drawn into it, for a caller that knows it would hand over
    /// just that list again: the renderer need not look through it. False, and nothing drawn, when it holds
    /// no such list.
    virtual bool DrawAgain(TextureId target) = 0;
    virtual Picture ReadPixels(TextureId target) = 0;
};

}  // namespace zorvane
