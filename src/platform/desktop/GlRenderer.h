#pragma once

#include <unordered_map>

#include "platform/Renderer.h"
#include "platform/desktop/GlShader.h"

namespace zorvane {

class GlWindow;

/// Draws with OpenGL ES 2. All that it creates belongs to the window's context, and is freed with it.
class GlRenderer : public Renderer {
public:
    explicit GlRenderer(GlWindow& window);

    ShaderId CreateShader(std::string_view fragmentSource) override;
    TextureId CreateTexture(TextureKind kind, Int2 size, std::span<const char> bytes) override;
    void UpdateTexture(TextureId texture, Int2 corner, Int2 size, std::span<const char> bytes) override;
    void DestroyTexture(TextureId texture) override;

    void Draw(const DrawList& list, TextureId target) override;
    /// The window's pixels can be read only between drawing and presenting them.
    Picture ReadPixels(TextureId target) override;

private:
    struct Texture {
        TextureKind Kind;
        Int2 Size;
        unsigned Framebuffer = 0;
    };

    /// Answers with the target's size.
    Int2 bindTarget(TextureId target);
    void apply(const DrawState& state, float time);

    GlWindow& window_;
    std::vector<GlShader> shaders_;
    std::unordered_map<TextureId, Texture> textures_;  ///< An id is the texture's name in GL.
    TextureId white_;
};

}  // namespace zorvane
