/*
 * Checks text from markup to draw calls: parsing of tags, breaking and aligning of lines, carets
 * and links under a point, and the packing of glyphs onto pages. Layout tests measure in widths of
 * "n", which makes the expected breaks and positions easy to work out by hand. Glyph tests swap in
 * a renderer that draws nothing, and look at the sheets, the Uv rectangles and the number of
 * calls.
 */
#include "engine/render/Painter.h"
#include "engine/text/Font.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Utf8.h"
#include "platform/headless/CountingRenderer.h"
#include "support/SceneTest.h"

namespace zorvane {
namespace {

TEST(RichText, WhatIsNotAKnownTagIsText) {
    // Unknown, malformed or unclosed tags stay as text, while a known closing tag vanishes even
    // with nothing to close. A byte that is not valid UTF-8, or a sequence cut short, becomes one
    // U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"<u>a</u><color=#FF0000>b</color><link=\"x\">c</link>", "abc"},
        {"1 < 2 <u>and</u> 3 > 2", "1 < 2 and 3 > 2"},
        {"<<u>>a<", "<>a<"},
        {"<b><><color=#12><link=\">", "<b><><color=#12><link=\">"},
        {"</color></color>a", "a"},
        {"é日\xFF\xC3", "é日\uFFFD\uFFFD"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Parse(markup).Plain(), plain);
}

TEST(RichText, ColoursNest) {
    const RichText text = RichText::Parse("<color=#000000>a<color=#FFFFFF><u>b</u></color>c</color>d");
    std::vector<std::pair<std::optional<Color>, bool>> looks;
    for (const auto& character : text.Characters) looks.emplace_back(character.Ink, character.Underlined);
    // Closing the white returns to the black around it, and closing that to no colour at all. The
    // underline is kept apart from the colours.
    EXPECT_EQ(looks, (decltype(looks){{Black, false}, {White, true}, {Black, false}, {std::nullopt, false}}));
}

/// Lengths are in widths of the letter "n", and a line is ten units high.
struct TextLayout : SceneTest {
    Rect Box(float letters, float lines = 10) const { return {{0, 0}, {letters * letter, lines * 10}}; }

    // Finds the lines from outside: a new one starts where the caret's height changes. The index
    // counts bytes here and characters in CaretAt, so `text` must be plain ASCII without tags. A
    // line break belongs to the line it ends.
    Lines LinesOf(std::string_view text, Rect box) {
        block.SetText(text);
        Lines lines(1);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i > 0 && block.CaretAt(box, i).Min.y != block.CaretAt(box, i - 1).Min.y) lines.emplace_back();
            lines.back() += text[i];
        }
        return lines;
    }

    // Has to stay ahead of `letter` and `block`, whose initialisers use it.
    Font& font = scene.GetAssets().GetFont("text");
    const float letter = 10 * font.Advance(U'n');
    TextBlock block{{.Face = &font, .Size = 10, .Align = {0, 1}, .LineHeight = 1, .Shrinks = false}};
};

TEST_F(TextLayout, LinesBreakBetweenWordsWhereTheyCan) {
    // Five letters fit. Blanks may hang over the edge, as in "nnnnn   ". A word longer than a line
    // first moves to a new line and is then cut after five letters, so "n nnnnnnn" becomes "n ",
    // "nnnnn", "nn".
    const Lines cases[] = {
        {"nn nn ", "nnn"},          {"nnnnn   ", "n"},     {"n\n", "\n", "n"},
        {"nnnnn", "nnnnn", "nn n"}, {"n ", "nnnnn", "nn"},
    };
    for (const Lines& lines : cases) {
        std::string text;
        for (const std::string& line : lines) text += line;
        EXPECT_EQ(LinesOf(text, Box(5.1f)), lines);
    }
    block.Style.Wraps = false;
    EXPECT_EQ(LinesOf("nnnn nnnn", Box(5.1f)), Lines{"nnnn nnnn"});
}

TEST_F(TextLayout, ItShrinksRatherThanSpillOrCutAWord) {
    block.Style.Shrinks = true;
    EXPECT_EQ(LinesOf("nnnnnnnn", Box(5.1f)), Lines{"nnnnnnnn"});
    // Eight letters have to end between 4.8 and 5.1 widths: inside the box, but not shrunk much
    // more than needed.
    EXPECT_NEAR(block.CaretAt(Box(5.1f), 8).Max.x / letter, 4.95f, 0.15f);

    block.SetText("nnnn nnnn nnnn");
    // At full size the three words need three lines of 10, but the box is only 20 high. A last
    // caret at or above 0 shows that the text was made smaller.
    EXPECT_GE(block.CaretAt(Box(5.1f, 2), 14).Min.y, 0);
    // A box without any size must still give a valid index.
    EXPECT_EQ(block.CaretNearest(Box(0, 0), {-1, 99}), 0u);
}

TEST_F(TextLayout, AlignmentIgnoresTrailingBlanks) {
    block.Style.Align = {0.5f, 0};
    block.SetText("nnnn  \nnn");
    // Centred by its four letters the line starts at (10 - 4) / 2 = 3; counting the two blanks
    // would give 2. Aligned to the bottom, the last line is at 0 and this one at 10.
    EXPECT_THAT(block.CaretAt(Box(10), 0).Min, IsAt(3 * letter, 10));
    EXPECT_THAT(block.CaretAt(Box(10), 7).Min, IsAt(4 * letter, 0));
}

TEST_F(TextLayout, LinksAndCaretsAreFoundUnderAPoint) {
    block.SetText("n<link=\"one\">n</link>\n<link=\"two\">nnnn</link>");
    EXPECT_EQ(block.LinkAt(Box(10), {0.5f * letter, 95}), "");
    EXPECT_EQ(block.LinkAt(Box(10), {1.5f * letter, 95}), "one");
    EXPECT_EQ(block.LinkAt(Box(10), {1.5f * letter, 85}), "two");
    // Right of a line's end, the nearest caret is the one before the line break (2), not the start
    // of the next line (3).
    EXPECT_EQ(block.CaretNearest(Box(10), {4 * letter, 95}), 2u);
    // Below the text the last line counts. It starts at index 3, and 2.8 letters round to 3, which
    // makes 6.
    EXPECT_EQ(block.CaretNearest(Box(10), {2.8f * letter, 0}), 6u);
}

/// Glyphs go onto the pages of a renderer that only counts.
struct GlyphSheet : SceneTest {
    // One renderer shared by these tests. Being static it can be handed to the base class before
    // the fixture's own members exist, and it outlives the fonts that use it.
    static CountingRenderer& Pages() {
        static CountingRenderer renderer;
        return renderer;
    }
    GlyphSheet() : SceneTest({400, 400}, &Pages()) {}

    Font& font = scene.GetAssets().GetFont("text");
};

TEST_F(GlyphSheet, GlyphsFillPageAfterPageAndNeverOverlap) {
    // Enough characters from the fallback to fill every page and start over.
    std::map<Texture*, std::vector<Rect>> placed;
    Texture* firstPage = nullptr;
    for (char32_t code = U'\u4E00'; code < U'\u4E00' + 700; ++code) {
        const Glyph& glyph = font.Rasterised(code);
        ASSERT_NE(glyph.Sheet, nullptr);
        if (!firstPage) firstPage = glyph.Sheet;
        // A page that is started over on is empty again.
        if (glyph.Sheet == firstPage && placed.size() == 4) placed.clear();
        for (const Rect& other : placed[glyph.Sheet]) {
            // The vertical tests look reversed because v runs downwards: Min.y of a glyph's Uv is
            // the larger number. Sharing an edge counts as apart.
            const bool apart = glyph.Uv.Max.x <= other.Min.x || other.Max.x <= glyph.Uv.Min.x ||
                               glyph.Uv.Min.y <= other.Max.y || other.Min.y <= glyph.Uv.Max.y;
            ASSERT_TRUE(apart) << "U+" << std::hex << static_cast<int>(code);
        }
        placed[glyph.Sheet].push_back(glyph.Uv);
    }
    EXPECT_LE(placed.size(), 4u);
    EXPECT_EQ(font.Rasterised(U'\u4E00').Sheet, firstPage) << "a glyph comes back once the pages are full";
}

TEST_F(GlyphSheet, GlyphsPreparedAheadAreThoseDrawnWhenNeeded) {
    FontLibrary prepared(platform.files, &Pages());
    constexpr std::string_view names[] = {"text", "title"};
    prepared.Prepare(names, U"a0Q\u4E00 ");
    // From here on the prepared glyphs are in place. Both libraries are then asked for the same
    // characters in the same order, without which the places on the page could not be compared.
    prepared.FinishPreparing();
    FontLibrary plain(platform.files, &Pages());
    for (const std::string_view name : names) {
        // Beyond the font's own face, and without ink, is drawn as usual.
        for (const char32_t code : {U'a', U'0', U'Q', U'\u4E00', U' ', U'b'}) {
            const Glyph& ahead = prepared.Get(name).Rasterised(code);
            const Glyph& late = plain.Get(name).Rasterised(code);
            EXPECT_EQ(ahead.Bounds, late.Bounds) << name << " U+" << std::hex << static_cast<int>(code);
            EXPECT_EQ(ahead.Uv, late.Uv);
            EXPECT_EQ(ahead.Advance, late.Advance);
        }
    }
    // A library that goes while it prepares stops the work.
    FontLibrary(platform.files, &Pages()).Prepare(names, U"abcdefghijklmnopqrstuvwxyz");
}

TEST_F(GlyphSheet, ATextOnTwoPagesTakesADrawCallForEach) {
    // "a" is on the first page; characters of the fallback go on until one lands on the second.
    Texture* const first = font.Rasterised(U'a').Sheet;
    char32_t later = U'\u4E00';
    while (font.Rasterised(later).Sheet == first) ++later;

    std::string text;
    // The page changes with each character, 12 in a row. Two calls are enough only if the quads
    // are gathered by page instead of drawn in the order of the text.
    for (int i = 0; i < 6; ++i) text += "a" + EncodeUtf8(std::u32string(1, later));
    TextBlock block{{.Face = &font, .Size = 10, .Align = {0, 1}, .LineHeight = 1, .Shrinks = false}};
    block.SetText(text);
    Painter painter(Pages(), scene.GetAssets());
    painter.Begin({400, 400}, Transparent, 0);
    block.Paint(painter, Affine(), {{0, 0}, {400, 400}}, White);
    EXPECT_EQ(painter.List().Calls.size(), 2u);
}

}  // namespace
}  // namespace zorvane
