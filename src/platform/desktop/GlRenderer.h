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
    /// A picture with its mipmaps is handed over a band at a time.
    TextureId CreateTexture(TextureKind kind, Int2 size, std::span<const char> bytes,
                            const BytesRead& read = nullptr) override;
    void UpdateTexture(TextureId texture, Int2 corner, Int2 size, std::span<const char> bytes) override;
    void DestroyTexture(TextureId texture) override;

    /// A target is drawn again only where that would change it: where the list, a texture that it reads or,
    /// for shaders that move with time, the time differs from the last time. The window is told to go on
    /// showing what it shows, unless it has lost that since. A window that keeps what it shows is painted
    /// again only where it changes, like a target; in one that does not, a little change is painted through
    /// a copy of what it shows.
    void Draw(const DrawList& list, TextureId target) override;
    /// At once when no texture has changed since, nor the target; otherwise as `Draw` with that list.
    bool DrawAgain(TextureId target) override;
    /// The window's pixels can be read only between drawing and presenting them.
    Picture ReadPixels(TextureId target) override;

    /// How many pixels it has painted, into any target, over its life: what the driver was given to do.
    std::uint64_t PaintedPixels() const { return paintedPixels_; }

private:
    struct Texture {
        TextureKind Kind;
        Int2 Size;
        unsigned Framebuffer = 0;
        std::uint64_t Version = 0;  ///< Changes whenever its pixels do, and is never given to another.
    };

    /// What a target was last drawn from.
    struct Painted {
        /// The last version given to any texture when the target was last found to stand as the list paints
        /// it. What is read to draw it again comes first.
        std::uint64_t AllTextures = 0;
        std::uint64_t Version = 0;  ///< The target's own, after; the window's losses for the screen.
        Int2 Size{0, 0};
        DrawList List;
        std::vector<std::uint64_t> Sources;  ///< The version of each call's texture.
    };

    /// Draws the list whatever the target held before, or only within `only` when it is not empty.
    void Paint(const DrawList& list, TextureId target, std::span<const Rect> only = {});
    /// Where the list would paint the target otherwise than it stands, into `changes_`: empty when nowhere.
    void findChanges(const DrawList& list, TextureId target, Int2 size);
    /// Paints the window, which keeps nothing once shown, where `changes_` are.
    void paintForgetfulWindow(const DrawList& list, Int2 size);
    /// Makes the copy of the window fit it. False when it had to be made anew.
    bool copy(Int2 size);
    /// Answers with the target's size.
    Int2 bindTarget(TextureId target);
    Int2 sizeOf(TextureId target) const;
    void apply(const DrawState& state, float time, const std::optional<Rect>& only);
    const Texture& source(const DrawState& state) const;
    const GlShader& shaderOf(const DrawState& state) const;
    std::uint64_t versionOf(TextureId target) const;
    void changed(Texture& texture) { texture.Version = ++lastVersion_; }
    void remember(const DrawList& list, TextureId target);
    /// The target stands as its list paints it.
    void stands(Painted& painted, TextureId target);

    GlWindow& window_;
    std::vector<GlShader> shaders_;
    std::unordered_map<TextureId, Texture> textures_;  ///< An id is the texture's name in GL.
    std::unordered_map<TextureId, Painted> painted_;
    std::uint64_t lastVersion_ = 0;
    TextureId white_;
    ShaderId copy_;
    /// What the window shows, when a little of it changes at a time.
    TextureId shownCopy_ = TextureId::None;
    bool copyIsShown_ = false;
    DrawList copyingList_;
    std::vector<Rect> changes_;
    bool blending_ = true;
    std::uint64_t paintedPixels_ = 0;
};

}  // namespace zorvane
