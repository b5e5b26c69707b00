#pragma once

#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlWindow.h"

namespace zorvane {

/// The real renderer with no display: its screen is a texture. Throws `GraphicsError` when there is no GL.
class OffscreenRenderer final : private GlWindow, public GlRenderer {
public:
    explicit OffscreenRenderer(Int2 size);

    /// The stand-in for the screen is left as it stands when it would be painted alike, as a window is.
    void Draw(const DrawList& list, TextureId target) override { GlRenderer::Draw(list, resolve(target)); }
    bool DrawAgain(TextureId target) override { return GlRenderer::DrawAgain(resolve(target)); }
    Picture ReadPixels(TextureId target) override { return GlRenderer::ReadPixels(resolve(target)); }

    /// Waits until all that was asked for has been drawn, for those who want to time it.
    void Finish();

private:
    TextureId resolve(TextureId target) const { return target == TextureId::None ? screen_ : target; }

    TextureId screen_;
};

}  // namespace zorvane
