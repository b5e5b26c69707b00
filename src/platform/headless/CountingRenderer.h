#pragma once

#include <unordered_map>

#include "platform/Renderer.h"

namespace zorvane {

/// A renderer that draws nothing and counts what it was asked to. Drawing to the screen ends a frame.
class CountingRenderer final : public Renderer {
public:
    struct Counts {
        int DrawCalls = 0;
        int Vertices = 0;
    };

    explicit CountingRenderer(Int2 screenSize = {720, 1280}) : sizes_{screenSize} {}

    /// Includes what was drawn into textures on the way to the screen.
    Counts LastFrame() const { return lastFrame_; }
    const DrawList& LastList() const { return lastList_; }
    int LiveTextures() const { return liveTextures_; }

    ShaderId CreateShader(std::string_view) override { return ShaderId{++shaders_}; }
    TextureId CreateTexture(TextureKind, Int2 size, std::span<const char>,
                            const BytesRead& = nullptr) override;
    void UpdateTexture(TextureId, Int2, Int2, std::span<const char>) override {}
    void DestroyTexture(TextureId texture) override;
    void Draw(const DrawList& list, TextureId target) override;
    /// Counted as the list drawn again.
    bool DrawAgain(TextureId target) override;
    /// A clear picture of the target's size.
    Picture ReadPixels(TextureId target) override;

private:
    std::vector<Int2> sizes_;  ///< By texture id; the screen comes first.
    std::uint32_t shaders_ = 0;
    int liveTextures_ = 0;
    Counts frame_;
    Counts lastFrame_;
    DrawList lastList_;
    std::unordered_map<TextureId, DrawList> lists_;  ///< The last drawn into each target.
};

}  // namespace zorvane
