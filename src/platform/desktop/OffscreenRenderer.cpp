/*
 * Makes a one-pixel offscreen window first, since the renderer is built on it, then the texture
 * that replaces the screen.
 */
#include "platform/desktop/OffscreenRenderer.h"

#include <GLES2/gl2.h>

namespace zorvane {

OffscreenRenderer::OffscreenRenderer(Int2 size)
    : GlWindow(Kind::Offscreen, Int2{1, 1}),
      GlRenderer(static_cast<GlWindow&>(*this)),
      screen_(CreateTexture(TextureKind::Target, size, {})) {}

void OffscreenRenderer::Finish() {
    MakeCurrent();
    glFinish();
}

}  // namespace zorvane
