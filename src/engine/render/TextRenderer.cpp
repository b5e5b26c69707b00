/*
 * Paints its text in a box centred on its object, following the object's world matrix.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/Painter.h"

namespace zorvane {

void TextRenderer::Paint(Painter& painter) {
    TextBlock::Paint(painter, painter.View * Object().WorldMatrix(), {-BoxSize / 2.0f, BoxSize / 2.0f}, Tint);
}

}  // namespace zorvane
