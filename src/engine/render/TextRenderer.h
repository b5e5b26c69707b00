#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextBlock.h"

namespace zorvane {

/// Draws a text in the world, in a box around its object.
class TextRenderer : public Drawable, public TextBlock {
public:
    TextRenderer(SceneObject& object, const TextStyle& style, Float2 boxSize, std::string_view text = "")
        : Drawable(object), TextBlock(style), BoxSize(boxSize) {
        SetText(text);
    }

    Float2 BoxSize;

    void Paint(Painter& painter) override;
};

}  // namespace zorvane
