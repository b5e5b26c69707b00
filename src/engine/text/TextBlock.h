#pragma once

#include <string>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/text/RichText.h"

namespace zorvane {

class Font;
class Painter;

struct TextStyle {
    Font* Face = nullptr;
    /// The em, in the units of whatever shows the text.
    float Size = 32;
    Color Ink = White;
    /// Where it stands in its box: 0 is left or bottom, 1 right or top.
    Float2 Align{0.5f, 0.5f};
    /// The remaining lengths are in ems.
    float LineHeight = 1.25f;
    float Outline = 0;  ///< Up to about 0.16.
    Color OutlineInk = Black;
    Float2 Shadow{0, 0};
    Color ShadowInk = Transparent;
    bool Wraps = true;
    /// Gets smaller rather than spill out of its box.
    bool Shrinks = true;
    /// Off for anything that a player typed.
    bool Markup = true;

    bool operator==(const TextStyle&) const = default;
};

/// A text laid out in a box. The layout is made when it is first needed, and kept until something changes.
class TextBlock {
public:
    explicit TextBlock(const TextStyle& style) : Style(style) {}

    TextStyle Style;

    void SetText(std::string_view text);
    const std::string& GetText() const { return source_; }
    /// Without its markup.
    std::string PlainText() const { return parse().Plain(); }

    void Paint(Painter& painter, const Affine& place, Rect box, Color tint);

    /// The address of the link at a point; empty when there is none.
    std::string LinkAt(Rect box, Float2 point);
    /// The line, a line high and of no width, in front of character `index` or behind the last one.
    Rect CaretAt(Rect box, std::size_t index);
    std::size_t CaretNearest(Rect box, Float2 point);

private:
    /// Where a character stands, in ems from the top-left of the text.
    struct Place {
        float x = 0;
        int line = 0;
        float advance = 0;
    };

    RichText parse() const { return Style.Markup ? RichText::Parse(source_) : RichText::Literal(source_); }
    void layOut(Rect box);
    Float2 flow(float width);
    void alignLines(float width);
    Affine emsToBox(Rect box) const;
    Rect cell(const Place& place) const;
    void paintPass(Painter& painter, const Affine& place, float outline, Color tint,
                   std::optional<Color> ink);

    std::string source_;
    RichText text_;
    std::vector<Place> places_;  ///< One more than there are characters: the end has a place too.
    std::optional<TextStyle> laidOutWith_;
    Float2 laidOutIn_{0, 0};
    float size_ = 0;
};

}  // namespace zorvane
