#include "engine/text/TextBlock.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "engine/render/Painter.h"
#include "engine/text/Font.h"

namespace zorvane {
namespace {

/// How far the baseline lies below the middle of a line, so that capitals look centred.
constexpr float BaselineDrop = 0.35f;

bool isBlank(char32_t code) {
    return code <= U' ';
}

}  // namespace

void TextBlock::SetText(std::string_view text) {
    if (source_ == text) return;
    source_ = text;
    laidOutWith_.reset();
}

void TextBlock::layOut(Rect box) {
    if (laidOutWith_ == Style && laidOutIn_ == box.Size()) return;
    laidOutWith_ = Style;
    laidOutIn_ = box.Size();
    text_ = parse();

    constexpr float smallest = 0.3f;
    constexpr float step = 0.95f;
    for (size_ = Style.Size;; size_ *= step) {
        const Float2 room = box.Size() / size_;
        const Float2 used = flow(Style.Wraps ? room.x : std::numeric_limits<float>::max());
        const bool fits = used.x <= room.x && (used.y <= room.y || places_.back().line == 0);
        if (fits || !Style.Shrinks || size_ < Style.Size * smallest) return alignLines(room.x);
    }
}

Float2 TextBlock::flow(float width) {
    places_.clear();
    Place pen;
    float widest = 0;
    std::size_t wordStart = 0;
    for (const RichText::Character& character : text_.Characters) {
        pen.advance = character.Code < U' ' ? 0 : Style.Face->Advance(character.Code);
        if (!isBlank(character.Code) && pen.x > 0 && pen.x + pen.advance > width) {
            // The word moves down whole, unless it has the line to itself and must be cut.
            const bool alone = wordStart < places_.size() && places_[wordStart].x == 0;
            if (alone) {
                widest = pen.x + pen.advance;
                wordStart = places_.size();
            }
            const float shift = wordStart < places_.size() ? places_[wordStart].x : pen.x;
            pen = {pen.x - shift, pen.line + 1, pen.advance};
            for (Place& moved : std::span(places_).subspan(wordStart))
                moved = {moved.x - shift, pen.line, moved.advance};
        }
        places_.push_back(pen);
        pen.x += pen.advance;
        if (isBlank(character.Code)) {
            wordStart = places_.size();
        } else {
            widest = std::max(widest, pen.x);
        }
        if (character.Code == U'\n') pen = {0, pen.line + 1};
    }
    places_.push_back({pen.x, pen.line, 0});
    return {widest, static_cast<float>(pen.line + 1) * Style.LineHeight};
}

void TextBlock::alignLines(float width) {
    for (std::size_t first = 0, end = 0; first < places_.size(); first = end) {
        float used = 0;
        for (; end < places_.size() && places_[end].line == places_[first].line; ++end) {
            const bool inked = end < text_.Characters.size() && !isBlank(text_.Characters[end].Code);
            if (inked) used = places_[end].x + places_[end].advance;
        }
        for (std::size_t i = first; i < end; ++i) places_[i].x += (width - used) * Style.Align.x;
    }
}

Affine TextBlock::emsToBox(Rect box) const {
    const float height = static_cast<float>(places_.back().line + 1) * Style.LineHeight * size_;
    const float top = box.Min.y + (box.Size().y - height) * Style.Align.y + height;
    return Transform{.Position = {box.Min.x, top}, .Scale = Float2(size_)}.Matrix();
}

Rect TextBlock::cell(const Place& place) const {
    const float top = static_cast<float>(-place.line) * Style.LineHeight;
    return {{place.x, top - Style.LineHeight}, {place.x + place.advance, top}};
}

void TextBlock::Paint(Painter& painter, const Affine& place, Rect box, Color tint) {
    if (tint.a <= 0 || source_.empty()) return;
    layOut(box);
    const Affine ems = place * emsToBox(box);
    if (Style.ShadowInk.a > 0) {
        paintPass(painter, ems * Affine::Translation(Style.Shadow), Style.Outline, tint, Style.ShadowInk);
    }
    if (Style.Outline > 0) paintPass(painter, ems, Style.Outline, tint, Style.OutlineInk);
    paintPass(painter, ems, 0, tint, std::nullopt);
}

void TextBlock::paintPass(Painter& painter, const Affine& place, float outline, Color tint,
                          std::optional<Color> ink) {
    const float pixelsPerEm = std::sqrt(std::abs(place.Determinant()));
    if (pixelsPerEm < 1) return;
    constexpr float fieldPerEm = 0.5f / Glyph::Reach;
    const Float2 cut{0.5f - outline * fieldPerEm, 0.55f * fieldPerEm / pixelsPerEm};
    const Float2 solid{-1, cut.y};

    // The glyphs are painted a page of the sheet at a time, after the underlines: a text whose characters
    // lie on two pages takes two draw calls, not one at every change of page.
    std::array<Texture*, FontLibrary::MostPages> pages{};
    std::size_t pageCount = 0;
    for (const RichText::Character& character : text_.Characters) {
        if (isBlank(character.Code)) continue;
        Texture* const sheet = Style.Face->Rasterised(character.Code).Sheet;
        const auto known = pages.begin() + static_cast<std::ptrdiff_t>(pageCount);
        if (std::find(pages.begin(), known, sheet) == known && pageCount < pages.size())
            pages[pageCount++] = sheet;
    }

    const Material surface{.Program = &painter.TextShader()};
    const auto paintEach = [&](auto paintOne) {
        for (std::size_t i = 0; i < text_.Characters.size(); ++i) {
            const RichText::Character& character = text_.Characters[i];
            const Float2 pen{places_[i].x, cell(places_[i]).Center().y - BaselineDrop};
            paintOne(character, pen, places_[i].advance,
                     ink.value_or(character.Ink.value_or(Style.Ink)) * tint);
        }
    };
    paintEach([&](const RichText::Character& character, Float2 pen, float advance, Color colour) {
        if (!character.Underlined) return;
        painter.Quad({Style.Face->AnySheet(), colour, surface}, place,
                     {pen + Float2(0, -0.19f), pen + Float2(advance, -0.12f)}, {}, solid);
    });
    for (Texture* const page : std::span(pages).first(pageCount)) {
        paintEach([&](const RichText::Character& character, Float2 pen, float, Color colour) {
            if (isBlank(character.Code)) return;
            const Glyph& glyph = Style.Face->Rasterised(character.Code);
            if (glyph.Sheet != page) return;
            painter.Quad({*page, colour, surface}, place, {pen + glyph.Bounds.Min, pen + glyph.Bounds.Max},
                         glyph.Uv, cut);
        });
    }
}

std::string TextBlock::LinkAt(Rect box, Float2 point) {
    layOut(box);
    const Float2 inEms = emsToBox(box).Inverse() * point;
    for (std::size_t i = 0; i < text_.Characters.size(); ++i) {
        const int link = text_.Characters[i].Link;
        if (link >= 0 && cell(places_[i]).Contains(inEms)) return text_.Links[link];
    }
    return {};
}

Rect TextBlock::CaretAt(Rect box, std::size_t index) {
    layOut(box);
    const Rect line = cell(places_[std::min(index, places_.size() - 1)]);
    return {emsToBox(box) * line.Min, emsToBox(box) * Float2(line.Min.x, line.Max.y)};
}

std::size_t TextBlock::CaretNearest(Rect box, Float2 point) {
    layOut(box);
    const Float2 inEms = emsToBox(box).Inverse() * point;
    const auto distance = [&](const Place& place) {
        // The line comes first: a touch beyond a short line's end stays on that line.
        return std::pair(std::abs(cell(place).Center().y - inEms.y), std::abs(place.x - inEms.x));
    };
    return std::ranges::min_element(places_, {}, distance) - places_.begin();
}

}  // namespace zorvane
