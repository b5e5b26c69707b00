/*
 * Draws small lists of coloured rectangles with no visible window, reads the pixels back and
 * compares them, mostly as rows of letters. The fixture gathers calls in one list; Render hands it
 * to the renderer and reads back the target it was drawn into. Several tests check that a repeated
 * or slightly changed list repaints what it must and little more, and the window tests follow when
 * a picture already shown may stay. Areas run from -1 to 1, clips are in pixels from the bottom
 * left, and rows read back start at the top.
 */
#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include <string>

#include "platform/desktop/OffscreenRenderer.h"

namespace zorvane {
namespace {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel Solid{255, 255, 255, 255};
constexpr Rect Everywhere{{-1, -1}, {1, 1}};

std::span<const char> bytesOf(const std::vector<Pixel>& pixels) {
    return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Pixel)};
}

/// A line for each row and a letter for each pixel, by which of its channels are at least half on.
std::vector<std::string> sketch(const Picture& picture) {
    std::vector<std::string> rows(picture.Size.y);
    for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
        const Pixel pixel = picture.Pixels[i];
        // Dividing by 128 turns a channel into 0 or 1, and red counts 1, green 2 and blue 4 toward
        // the index. Green with blue gives 2 + 4 = 6, the letter C. Alpha has no part in it, so
        // tests that care about alpha compare the pixels themselves.
        rows[i / picture.Size.x] += ".RGYBMCW"[pixel.r / 128 + pixel.g / 128 * 2 + pixel.b / 128 * 4];
    }
    return rows;
}

// Uses its uniform and varyings without declaring them, so CreateShader has to supply the
// declarations.
constexpr std::string_view TintedShader =
    "void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }";

/// Adds a draw call of one rectangle that shows the whole of the state's texture.
void addQuad(DrawList& list, Rect area, Pixel color, DrawState state) {
    // Both sizes are read before this rectangle's own vertices and indices are added, so they mark
    // where those begin. The indices are 0 to 3 in each call, counted from the call's first vertex
    // and not from the start of the list.
    list.Calls.push_back({state, static_cast<std::uint32_t>(list.Vertices.size()),
                          static_cast<std::uint32_t>(list.Indices.size()), 6});
    for (const Float2 corner : {Float2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        // The tinted shader ignores the 0.5 and the 51; AShaderGetsItsInputs looks for them.
        list.Vertices.push_back({area.At(corner), corner, {0.25f, 0.5f}, color, {0, 0, 0, 51}});
    }
    list.Indices.insert(list.Indices.end(), {0, 1, 2, 0, 2, 3});
}

struct GlRendererTest : testing::Test {
    void AddQuad(Rect area, Pixel color, DrawState state = {}) {
        if (state.Shader == ShaderId::None) state.Shader = tinted;
        addQuad(list, area, color, state);
    }

    Picture Render(TextureId target = TextureId::None) {
        // Leaves a fresh list behind, so background and time fall back to their defaults and must
        // be set again for the next picture.
        renderer.Draw(std::exchange(list, {}), target);
        return renderer.ReadPixels(target);
    }

    OffscreenRenderer renderer{{4, 3}};
    ShaderId tinted = renderer.CreateShader(TintedShader);
    DrawList list;
};

using testing::ElementsAre;

auto isNear(int r, int g, int b, int a) {
    const auto near = [](int value) {
        return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2));
    };
    return testing::FieldsAre(near(r), near(g), near(b), near(a));
}

TEST_F(GlRendererTest, DrawsCallsInOrderWithinTheirClipsAndReadsTheTopRowFirst) {
    // This clip keeps the left three columns of the bottom two rows. The green area's lower edge
    // of -0.3 lies 0.7 / 2 * 3 = 1.05 pixels up, so the bottom row stays free of green.
    AddQuad(Everywhere, Red, {.Clip = Rect{{0, 0}, {3, 2}}});
    AddQuad({{0, -0.3f}, {1, 1}}, Green);
    // The far corner lies before the near one, so this clip holds no pixel and no blue may appear.
    AddQuad(Everywhere, Blue, {.Clip = Rect{{3, 3}, {1, 1}}});
    EXPECT_THAT(sketch(Render()), ElementsAre("..GG", "RRGG", "RRR."));

    list.Background = Color::Rgb(0x0000FF);
    EXPECT_THAT(sketch(Render()), ElementsAre("BBBB", "BBBB", "BBBB")) << "the last clip must not linger";
}

TEST_F(GlRendererTest, BlendsWithPremultipliedAlpha) {
    list.Background = Color::Rgb(0x0000FF);
    // Colours come already multiplied by their alpha: 128 red at alpha 128 leaves 127 of the 255
    // blue beneath. The next call has alpha 0, so it takes nothing away but still adds its 40 of
    // green.
    AddQuad(Everywhere, {128, 0, 0, 128});
    AddQuad(Everywhere, {0, 40, 0, 0});
    EXPECT_THAT(Render().Pixels[0], isNear(128, 40, 127, 255));
}

TEST_F(GlRendererTest, AnOpaqueCallReplacesWhatIsBeneathAndTheNextOneBlendsAgain) {
    list.Background = Color::Rgb(0x0000FF);
    // An opaque call writes its colour as it is, alpha included, and the blue is gone. The second
    // call covers the left half and must find blending on again: pixel 0 gains green and keeps its
    // red, pixel 3 is untouched.
    AddQuad(Everywhere, {128, 0, 0, 128}, {.Opaque = true});
    AddQuad({{-1, -1}, {0, 1}}, {0, 40, 0, 0});
    const Picture picture = Render();
    EXPECT_THAT(picture.Pixels[3], isNear(128, 0, 0, 128));
    EXPECT_THAT(picture.Pixels[0], isNear(128, 40, 0, 128));
}

TEST_F(GlRendererTest, APictureKeepsItsWayUpThroughATarget) {
    // The first row given is the bottom one, so red, green, blue reads back from the top as blue,
    // green, red. Drawing the target to the screen must keep that order, so a flip in either pass
    // would show.
    const TextureId picture =
        renderer.CreateTexture(TextureKind::Picture, {1, 3}, bytesOf({Red, Green, Blue}));
    const TextureId target = renderer.CreateTexture(TextureKind::Target, {2, 3}, {});
    EXPECT_THAT(sketch(renderer.ReadPixels(target)), ElementsAre("..", "..", ".."));

    AddQuad(Everywhere, Solid, {.Texture = picture});
    EXPECT_THAT(sketch(Render(target)), ElementsAre("BB", "GG", "RR"));
    AddQuad(Everywhere, Solid, {.Texture = target});
    EXPECT_THAT(sketch(Render()), ElementsAre("BBBB", "GGGG", "RRRR"));

    // A copy of the screen's size comes back pixel for pixel.
    const TextureId copy = renderer.CreateTexture(TextureKind::ScreenCopy, {4, 3}, {});
    AddQuad(Everywhere, Solid, {.Texture = picture});
    // Whitens the first of four columns, so that a copy that came back mirrored would differ.
    AddQuad({{-1, -1}, {-0.5f, 1}}, Solid);
    const Picture drawn = Render(copy);
    AddQuad(Everywhere, Solid, {.Texture = copy, .Opaque = true});
    EXPECT_EQ(Render().Pixels, drawn.Pixels);
}

TEST_F(GlRendererTest, UpdatesPartOfAnAlphaTextureWhateverItsWidth) {
    const TextureId glyphs = renderer.CreateTexture(TextureKind::Alpha, {4, 3}, {});
    // Six bytes fill a part three wide and two tall. GL takes rows to start on four-byte bounds
    // unless told otherwise, which would misplace the second row. An alpha texture samples as
    // black with that alpha, so over white FF turns a pixel dark and 01 leaves it white.
    renderer.UpdateTexture(glyphs, {1, 0}, {3, 2}, std::string_view("\xFF\x01\xFF\x01\xFF\x01"));
    list.Background = White;
    AddQuad(Everywhere, Solid, {.Texture = glyphs});
    EXPECT_THAT(sketch(Render()), ElementsAre("WWWW", "WW.W", "W.W."));
}

TEST_F(GlRendererTest, AShaderGetsItsInputs) {
    const ShaderId shader = renderer.CreateShader(
        "void main() { gl_FragColor = vec4(v_extra.y, v_wash.a, u_parameters.z, u_time); }");
    list.Time = 1;
    // Each channel carries another input: addQuad's 0.5 and 51 arrive as 128 and 51, the parameter
    // as 0.4 * 255 = 102 and the time of 1 as 255.
    AddQuad(Everywhere, Solid, {.Shader = shader, .Parameters = {0, 0, 0.4f, 0}});
    EXPECT_THAT(Render().Pixels[0], isNear(128, 51, 102, 255));
}

TEST_F(GlRendererTest, ArtAtAThirdOfItsSizeNeitherSparklesNorBlurs) {
    const auto showStripes = [&](std::size_t width) {
        std::vector<Pixel> stripes(16 * 16);
        for (std::size_t i = 0; i < stripes.size(); ++i) stripes[i] = i / width % 2 ? Red : Green;
        const TextureId texture = renderer.CreateTexture(TextureKind::Picture, {16, 16}, bytesOf(stripes));
        // The rectangle is 2.75 / 2 * 4 = 5.5 pixels wide and runs out of view, so a pixel spans
        // 16 / 5.5 = 2.9 texels. Stripes one texel wide must melt into an even mix, while stripes
        // of two must still be told apart.
        AddQuad({{-1, -1}, {1.75f, 2.67f}}, Solid, {.Texture = texture});
        return Render().Pixels;
    };
    const auto blended = testing::Each(isNear(128, 128, 0, 255));
    EXPECT_THAT(showStripes(1), blended);
    EXPECT_THAT(showStripes(2), testing::Not(blended));
}

TEST_F(GlRendererTest, ATargetDrawnFromTheSameListStillShowsWhatChangedUnderIt) {
    std::vector<Pixel> pixels{Red};
    const TextureId picture = renderer.CreateTexture(TextureKind::Picture, {1, 1}, bytesOf(pixels));
    const TextureId first = renderer.CreateTexture(TextureKind::Target, {1, 1}, {});
    const TextureId second = renderer.CreateTexture(TextureKind::Target, {1, 1}, {});
    const ShaderId clock = renderer.CreateShader("void main() { gl_FragColor = vec4(u_time, 0, 0, 1); }");

    // The second target is a picture of the first, which is a picture of the picture.
    const auto drawBoth = [&](float time = 0) {
        AddQuad(Everywhere, Solid, {.Texture = picture});
        list.Time = time;
        renderer.Draw(std::exchange(list, {}), first);
        AddQuad(Everywhere, Solid, {.Texture = first});
        // Set a second time because the exchange above took the time away with the list.
        list.Time = time;
        return sketch(Render(second)).front();
    };
    EXPECT_EQ(drawBoth(), "R");
    EXPECT_EQ(drawBoth(1), "R") << "the sprite shader does not read the time";

    pixels = {Green};
    renderer.UpdateTexture(picture, {0, 0}, {1, 1}, bytesOf(pixels));
    EXPECT_EQ(drawBoth(), "G");

    renderer.DestroyTexture(picture);
    EXPECT_EQ(drawBoth(), "W") << "a texture that is gone reads as white";

    AddQuad(Everywhere, Solid, {.Shader = clock});
    EXPECT_EQ(sketch(Render(second)).front(), ".");
    AddQuad(Everywhere, Solid, {.Shader = clock});
    list.Time = 1;
    EXPECT_EQ(sketch(Render(second)).front(), "R") << "a shader that reads the time is drawn again for it";
}

TEST_F(GlRendererTest, AListDrawnAgainStillShowsWhatChangedUnderIt) {
    std::vector<Pixel> pixels{Red};
    const TextureId picture = renderer.CreateTexture(TextureKind::Picture, {1, 1}, bytesOf(pixels));
    const TextureId first = renderer.CreateTexture(TextureKind::Target, {1, 1}, {});
    const TextureId second = renderer.CreateTexture(TextureKind::Target, {1, 1}, {});
    EXPECT_FALSE(renderer.DrawAgain(first)) << "nothing was drawn into it yet";

    AddQuad(Everywhere, Solid, {.Texture = picture});
    renderer.Draw(std::exchange(list, {}), first);
    AddQuad(Everywhere, Solid, {.Texture = first});
    EXPECT_EQ(sketch(Render(second)).front(), "R");
    // The first target goes before the second, which is drawn from it; the other way round the
    // second would be made from an outdated picture.
    const auto drawBothAgain = [&] {
        EXPECT_TRUE(renderer.DrawAgain(first));
        EXPECT_TRUE(renderer.DrawAgain(second));
        return sketch(renderer.ReadPixels(second)).front();
    };
    const std::uint64_t painted = renderer.PaintedPixels();
    EXPECT_EQ(drawBothAgain(), "R");
    EXPECT_EQ(renderer.PaintedPixels(), painted) << "nothing to paint";

    // Another texture changes first: the lists are looked through, and found to stand as they are.
    renderer.UpdateTexture(renderer.CreateTexture(TextureKind::Alpha, {1, 1}, {}), {0, 0}, {1, 1}, "\x01");
    EXPECT_EQ(drawBothAgain(), "R");
    pixels = {Green};
    renderer.UpdateTexture(picture, {0, 0}, {1, 1}, bytesOf(pixels));
    EXPECT_EQ(drawBothAgain(), "G");
    EXPECT_EQ(drawBothAgain(), "G");
    EXPECT_EQ(renderer.PaintedPixels(), painted + 2) << "each target's pixel, once";

    renderer.DestroyTexture(first);
    EXPECT_FALSE(renderer.DrawAgain(first));
    EXPECT_TRUE(renderer.DrawAgain(second));
    EXPECT_EQ(sketch(renderer.ReadPixels(second)).front(), "W") << "a texture that is gone reads as white";
}

// Follows one window through its states. A draw settles whether the coming Present may leave the
// shown picture alone, IsKeepingShown tells the answer, and Present clears it, so the answer is
// read between the two.
TEST(GlRendererOnAWindow, LeavesAnUnchangedPictureShownAndDrawsItAgainOnceTheWindowHasLostIt) {
    GlWindow window(GlWindow::Kind::OffscreenForgetful, Int2{4, 3});
    GlRenderer renderer(window);
    const ShaderId tinted = renderer.CreateShader(TintedShader);
    const auto draw = [&](Pixel color) {
        DrawList list;
        addQuad(list, Everywhere, color, {.Shader = tinted});
        renderer.Draw(list, TextureId::None);
    };
    // What a swap leaves in the buffer that is drawn into next.
    const auto spoil = [] {
        // Clears the window's buffer to blue behind the renderer's back, so blue in a later
        // reading would mean that the stale buffer was read.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    };

    draw(Red);
    EXPECT_FALSE(window.IsKeepingShown());
    window.Present();
    draw(Red);
    EXPECT_TRUE(window.IsKeepingShown()) << "the window shows it already";
    spoil();
    EXPECT_THAT(sketch(renderer.ReadPixels(TextureId::None)), ElementsAre("RRRR", "RRRR", "RRRR"))
        << "a shot of the window is of what it shows";
    window.Present();
    EXPECT_FALSE(window.IsKeepingShown());

    draw(Green);
    EXPECT_FALSE(window.IsKeepingShown());
    window.Present();
    EXPECT_TRUE(renderer.DrawAgain(TextureId::None));
    EXPECT_TRUE(window.IsKeepingShown()) << "drawn again, it is as it was";
    window.Present();
    window.LoseWhatIsShown();
    draw(Green);
    EXPECT_FALSE(window.IsKeepingShown()) << "uncovered or resized, it must be shown afresh";

    window.Present();
    window.LoseWhatIsShown();
    spoil();
    EXPECT_TRUE(renderer.DrawAgain(TextureId::None));
    EXPECT_FALSE(window.IsKeepingShown());
    EXPECT_THAT(sketch(renderer.ReadPixels(TextureId::None)), ElementsAre("GGGG", "GGGG", "GGGG"))
        << "nor is a picture drawn again kept when the window has lost it";
}

TEST_F(GlRendererTest, AnOpaqueRectangleFirstCoversTheBackgroundOnlyWhereItReaches) {
    struct Case {
        const char* what;
        Rect area;
        std::optional<Rect> clip;
        std::vector<std::uint16_t> indices;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"over all", Everywhere, std::nullopt, {0, 1, 2, 0, 2, 3}, {"RRRR", "RRRR", "RRRR"}},
        {"over the left half",
         {{-1, -1}, {0, 1}},
         std::nullopt,
         {0, 1, 2, 0, 2, 3},
         {"RRBB", "RRBB", "RRBB"}},
        {"clipped to the left half",
         Everywhere,
         Rect{{0, 0}, {2, 3}},
         {0, 1, 2, 0, 2, 3},
         {"RRBB", "RRBB", "RRBB"}},
        {"one triangle twice", Everywhere, std::nullopt, {0, 1, 2, 0, 1, 2}, {"BBBR", "BBRR", "BRRR"}},
    };
    for (const Case& each : cases) {
        // What was drawn before must not show through where the rectangle leaves the background.
        AddQuad(Everywhere, Green);
        Render();
        list.Background = Color::Rgb(0x0000FF);
        AddQuad(each.area, Red, {.Clip = each.clip, .Opaque = true});
        // Replaces the six indices of addQuad with another six, so the call's count still fits.
        // The last case names one triangle twice: as many indices as a rectangle, but they cover
        // just the half below the diagonal, and the background must be cleared above it.
        list.Indices = each.indices;
        EXPECT_EQ(sketch(Render()), each.seen) << each.what;
    }
}

class GlRendererOnAWindowThat : public testing::TestWithParam<GlWindow::Kind> {};

// Painted straight into a window that keeps what it shows, and through a copy into one that does not.
TEST_P(GlRendererOnAWindowThat, PaintsAgainOnlyWhereThePictureChanges) {
    GlWindow window(GetParam(), Int2{8, 6});
    GlRenderer renderer(window);
    const ShaderId tinted = renderer.CreateShader(TintedShader);
    // A red window with a green pixel, and a blue quarter that the clock turns white.
    const ShaderId clock =
        renderer.CreateShader("void main() { gl_FragColor = vec4(vec3(0, 0, 1) + u_time, 1); }");
    const auto shown = [&](Int2 green, float time = 0) {
        DrawList list;
        list.Time = time;
        addQuad(list, Everywhere, Red, {.Shader = tinted});
        // Turns a pixel of the 8 by 6 window into its corner: column 3, row 2 gives 3 / 4 - 1 =
        // -0.25 and 2 / 3 - 1 = -0.33. One pixel measures 2 / 8 by 2 / 6, hence the size added
        // below.
        const Float2 corner = Float2(green) / Float2(4, 3) - 1.0f;
        addQuad(list, {corner, corner + Float2(0.25f, 1 / 3.0f)}, Green, {.Shader = tinted});
        // Covers columns 6 and 7 of the bottom three rows. At time 1 the shader's sum passes 1 in
        // blue, is held there, and the result is white.
        addQuad(list, {{0.5f, -1}, {1, 0}}, Solid, {.Shader = clock});
        renderer.Draw(list, TextureId::None);
        const Picture picture = renderer.ReadPixels(TextureId::None);
        window.Present();
        return sketch(picture);
    };
    // Rows from the top.
    EXPECT_THAT(shown({0, 0}),
                ElementsAre("RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRBB", "RRRRRRBB", "GRRRRRBB"));
    const std::uint64_t before = renderer.PaintedPixels();
    EXPECT_THAT(shown({3, 0}),
                ElementsAre("RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRBB", "RRRRRRBB", "RRRGRRBB"));
    const std::uint64_t painted = renderer.PaintedPixels() - before;
    if (window.KeepsWhatItShows()) {
        EXPECT_LT(painted, 8 * 6) << "only around the pixel that moved";
    } else {
        EXPECT_GE(painted, 8 * 6) << "and the whole copy";
    }
    EXPECT_THAT(shown({3, 2}),
                ElementsAre("RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRGRRBB", "RRRRRRBB", "RRRRRRBB"));
    EXPECT_THAT(shown({3, 2}, 1),
                ElementsAre("RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRGRRWW", "RRRRRRWW", "RRRRRRWW"));
    window.LoseWhatIsShown();
    // The loss and the move come together: painting around the moved pixel alone would leave the
    // rest of the window wrong.
    EXPECT_THAT(shown({2, 1}, 1),
                ElementsAre("RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRWW", "RRGRRRWW", "RRRRRRWW"));
}
INSTANTIATE_TEST_SUITE_P(KeepsWhatItShowsOrNot, GlRendererOnAWindowThat,
                         testing::Values(GlWindow::Kind::Offscreen, GlWindow::Kind::OffscreenForgetful));

TEST_F(GlRendererTest, APictureGivenWithItsMipmapsShowsThemWhenSmall) {
    // A red picture of 16 x 16 whose smaller forms are green, blue and then white, as no filter makes them.
    std::vector<Pixel> chain(16 * 16, Red);
    chain.insert(chain.end(), 8 * 8, Green);
    chain.insert(chain.end(), 4 * 4, Blue);
    // The last two levels, 2 by 2 and 1 by 1, are both white. The chain holds 256 + 64 + 16 + 5 =
    // 341 pixels.
    chain.insert(chain.end(), 2 * 2 + 1, Solid);
    ASSERT_EQ(chain.size() * sizeof(Pixel), MipmapBytes({16, 16}));
    const TextureId picture = renderer.CreateTexture(TextureKind::Picture, {16, 16}, bytesOf(chain));

    // Drawn small, it shows the given forms and never a red one made from the picture: at a quarter of its
    // size the one of that size, at an eighth the one just larger.
    for (const auto& [side, seen] : {std::pair{4, "BBBB"}, {2, "BB"}}) {
        const TextureId target = renderer.CreateTexture(TextureKind::Target, {side, side}, {});
        AddQuad(Everywhere, Solid, {.Texture = picture});
        EXPECT_EQ(sketch(Render(target)).front(), seen) << side;
    }
}

TEST_F(GlRendererTest, TellsOfEachBandOfALargePictureOnceItHasBeenRead) {
    const Int2 size{1024, 1024};
    const std::vector<Pixel> chain(MipmapBytes(size) / sizeof(Pixel), Green);
    const std::span<const char> bytes = bytesOf(chain);
    std::vector<std::span<const char>> parts;
    const TextureId picture = renderer.CreateTexture(
        TextureKind::Picture, size, bytes, [&](std::span<const char> part) { parts.push_back(part); });

    // In order, end to end, each byte once, and the largest level in several bands.
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.front().data(), bytes.data());
    for (std::size_t i = 1; i < parts.size(); ++i)
        EXPECT_EQ(parts[i].data(), parts[i - 1].data() + parts[i - 1].size());
    EXPECT_EQ(parts.back().data() + parts.back().size(), bytes.data() + bytes.size());
    // The largest level takes 1024 * 1024 * 4 = 4194304 bytes, so a shorter first part shows that
    // it was split.
    EXPECT_LT(parts.front().size(), 1024u * 1024 * sizeof(Pixel));
    AddQuad(Everywhere, Solid, {.Texture = picture});
    EXPECT_EQ(sketch(Render(TextureId::None)).front(), "GGGG");
}

TEST_F(GlRendererTest, RefusesWhatItCannotUse) {
    EXPECT_THAT([&] { renderer.CreateShader("void main() { nonsense; }"); },
                testing::ThrowsMessage<GraphicsError>(testing::HasSubstr("nonsense")));
    EXPECT_THROW(renderer.CreateTexture(TextureKind::Target, {1 << 20, 1}, {}), GraphicsError);
    // Four pixels are needed and one is given, a mistake of the caller that has its own exception
    // type.
    EXPECT_THROW(renderer.CreateTexture(TextureKind::Picture, {2, 2}, bytesOf({Red})), std::invalid_argument);
}

}  // namespace
}  // namespace zorvane
