/*
 * Puts a text block into the widget tree, painting it with the frame's transform, bounds and
 * inherited tint. The tappable kind looks up the link under the finger when a press ends.
 */
#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Widget.h"

namespace zorvane {

/// A text in its rectangle.
class Text : public Widget, public TextBlock {
public:
    Text(SceneObject& object, const TextStyle& style, std::string_view text = "")
        : Widget(object), TextBlock(style) {
        SetText(text);
    }

    bool IsText() const final { return true; }
    void Paint(Painter& painter, const UIFrame& frame) override {
        TextBlock::Paint(painter, frame.ToScreen, frame.Bounds, Tint * frame.Tint);
    }
};

/// A text whose links can be tapped.
class LinkedText : public Text, public Pressable {
public:
    LinkedText(SceneObject& object, const TextStyle& style, std::string_view text = "")
        : Text(object, style, text) {
        // Lets a touch land on the text itself, so that OnRelease gets to hear of it.
        BlocksTouches = true;
    }

    /// With the link's address.
    Event<const std::string&> OnLink;

    void OnRelease(Float2 position, bool tapped) override {
        const UIFrame frame = Frame();
        // The position is in pixels and has to be in the text's own units for the lookup.
        const std::string address = LinkAt(frame.Bounds, frame.ToLocal(position));
        if (tapped && !address.empty()) OnLink.Raise(address);
    }
};

}  // namespace zorvane
