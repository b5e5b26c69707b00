/*
 * Checks the baking of drawings into atlas pages from end to end: families expand into drawings,
 * drawings render into sprites, and sprites are packed into pages and reduced to mipmaps. Sources
 * are written inline as SVG text and the results are read back pixel by pixel, so the expected
 * colours can be worked out by hand.
 */
#include <gmock/gmock.h>

#include <bit>

#include "bake/art/Atlas.h"
#include "bake/art/Families.h"

namespace zorvane::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string svg(const std::string& attributes, const std::string& body = "") {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
}

TEST(ArtBaker, EverySpriteKeepsItsPixelsAndItsPaddingWhenAGroupOverflows) {
    std::vector<Sprite> sprites;
    // The sizes are spread between 1 and 500, the first being 38 by 92. The red value is the
    // sprite's number, so a pixel that belongs to a neighbour shows up as the wrong red.
    for (std::uint8_t i = 1; i <= 80; ++i) {
        Bitmap image(1 + i * 37 % 500, 1 + i * 91 % 500);
        std::ranges::fill(image.Pixels, Bitmap::Pixel{i, 0, 0, 255});
        sprites.push_back({.Name = std::to_string(i), .Image = image});
    }

    const auto pages = Pack(sprites);

    EXPECT_GT(pages.size(), 1u);
    std::size_t placed = 0;
    for (const Page& page : pages) {
        // A product is a power of two only when both factors are, so this checks the width and the
        // height at once.
        EXPECT_TRUE(std::has_single_bit(page.Image.Pixels.size()));
        for (const auto& [sprite, left, top] : page.Places) {
            ++placed;
            int spoilt = 0;
            // The loops also cover the padding on all four sides, which must repeat the sprite's
            // colour. Each sprite has a single colour, so its first pixel stands for the whole.
            for (int y = -Page::Padding; y < sprite->Image.Height + Page::Padding; ++y) {
                for (int x = -Page::Padding; x < sprite->Image.Width + Page::Padding; ++x) {
                    spoilt += page.Image.At(left + x, top + y)[0] != sprite->Image.At(0, 0)[0];
                }
            }
            EXPECT_EQ(spoilt, 0) << sprite->Name;
        }
    }
    EXPECT_EQ(placed, sprites.size());
}

TEST(ArtBaker, APageComesWithEveryMipmapDownToOnePixel) {
    Bitmap picture(4, 2);
    picture.At(0, 0) = {255, 0, 0, 255};
    picture.At(1, 1) = {0, 255, 0, 255};
    picture.At(3, 0) = {0, 0, 200, 200};

    const std::vector<Bitmap::Pixel> chain = WithMipmaps(picture);

    // 4 x 2, then 2 x 1, then 1 x 1.
    ASSERT_EQ(chain.size(), 8u + 2 + 1);
    // Each pixel is the rounded mean of the ones it covers. On the left 255 / 4 gives 64 and an
    // alpha of 510 / 4 gives 128; on the right 200 / 4 gives 50; the last alpha is (128 + 50) / 2
    // = 89.
    EXPECT_THAT(
        std::vector(chain.begin() + 8, chain.end()),
        ElementsAre(ElementsAre(64, 64, 0, 128), ElementsAre(0, 0, 50, 50), ElementsAre(32, 32, 25, 89)));
}

TEST(ArtBaker, AFamilyMemberIsDrawnInItsShapeWithPremultipliedColour) {
    const std::string families = R"({
        "tables": {"colours": [{"colour": "red"}, {"colour": "blue"}]},
        "families": [{"name": "a/{colour}", "template": "t", "for": ["colours", {"shape": "#./##"}]}]})";
    const auto readTemplate = [](const std::string&) {
        return svg("width='{width 128}' height='{height 128}' data-pivot='0 0.25' data-border='1 2 3 4'",
                   "<path d='{outline 4 20}' fill='{colour}' opacity='0.2'/>");
    };

    const auto sprites = Render(ExpandFamilies(families, readTemplate));

    ASSERT_EQ(sprites.size(), 2u);
    const Sprite& red = sprites[0];
    EXPECT_EQ(red.Name, "a/red");
    EXPECT_THAT(red.Pivot, ElementsAre(0, 0.25));
    EXPECT_THAT(red.Border, ElementsAre(1, 2, 3, 4));
    // An opacity of 0.2 makes an alpha of 51, and premultiplying brings red down to 51 too. With
    // cells of 128 pixels, this point lies in the lower right cell and the next in the upper right
    // one, which the shape leaves empty.
    EXPECT_THAT(red.Image.At(192, 192), ElementsAre(51, 0, 0, 51));
    EXPECT_THAT(red.Image.At(192, 64), ElementsAre(0, 0, 0, 0));
}

TEST(ArtBaker, ABlurThatRunsOffABleedingDrawingKeepsItsColourToTheLastPixel) {
    // Red runs off the bottom of a blue picture, softened by a blur, as the hills of a backdrop do.
    const std::string body =
        "<filter id='soft' filterUnits='userSpaceOnUse' x='-99' y='-99' width='300' height='300'>"
        "<feGaussianBlur stdDeviation='4'/></filter>"
        "<rect width='64' height='64' fill='#00f'/>"
        "<rect x='-20' y='32' width='104' height='64' fill='#f00' filter='url(#soft)'/>";
    const auto bottomRow = [&](const std::string& attributes) {
        const std::vector<Drawing> drawings = {
            {"background/hills", "background/hills.svg", svg(attributes, body)}};
        const Sprite sprite = Render(drawings)[0];
        // The bleed widens only what is drawn, not the sprite that comes out.
        EXPECT_EQ(sprite.Image.Width, 64);
        EXPECT_EQ(sprite.Image.Height, 64);
        return sprite.Image.At(32, 63);
    };

    // A Gaussian blur has all but faded out at three deviations, here 12 pixels, so a bleed of 16
    // covers its reach.
    EXPECT_THAT(bottomRow("width='64' height='64' data-bleed='16'"), ElementsAre(255, 0, 0, 255));
    // Without it, the blur reads the nothing below the canvas, and the blue comes through.
    EXPECT_GT(bottomRow("width='64' height='64'")[2], 40);
}

TEST(ArtBaker, ABadDrawingNamesItsFileAndItsFault) {
    // Each drawing has one fault, paired with a word its message must hold. The borders of 5 and
    // 5, for example, add up to more than the 8 pixels of the picture.
    const std::pair<std::string, const char*> cases[] = {
        {svg("width='8' height='8'", "<g>"), "XML"},
        {svg("viewBox='0 0 8 8'"), "width and height"},
        {svg("width='9000' height='8'"), "width and height"},
        {svg("width='8' height='8' data-pivot='0'"), "data-pivot"},
        {svg("width='8' height='8' data-border='5 0 5 0'"), "data-border"},
        {svg("width='8' height='8' data-bleed='-1'"), "data-bleed"},
    };
    for (const auto& [text, fault] : cases) {
        const std::vector<Drawing> drawings = {{"fx/bad", "fx/bad.svg", text}};
        EXPECT_THAT([&] { Render(drawings); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("fx/bad.svg"), HasSubstr(fault))));
    }
}

}  // namespace
}  // namespace zorvane::bake
