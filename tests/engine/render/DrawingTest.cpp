/*
 * Draws small scenes and compares the outcome with a coarse sketch or with counts of vertices and
 * draw calls. Stage sets up a renderer, a camera and two sprites cut from one page, and Put adds
 * drawables to the scene. Drawing reads back real pixels and turns each cell into a colour letter,
 * top row first, so an expected picture can be read as a map. Batching uses a renderer that
 * records the lists it is given, which shows how much work reached it and not how it looked.
 */
#include <cstring>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedSprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/headless/CountingRenderer.h"
#include "support/SceneTest.h"

namespace zorvane {
namespace {

constexpr int CellPixels = 16;
constexpr Int2 Cells{6, 4};
constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// White but for its lower-right quarter, which is clear.
AssetBytes notchedPage() {
    std::string bytes;
    for (int i = 0; i < 30 * 30; ++i)
        bytes.append(sizeof(Pixel), i / 30 >= 15 && i % 30 >= 15 ? '\0' : '\xFF');
    return AssetBytes(std::move(bytes));
}

/// A camera on six by four cells, a unit each, with the origin at the lower left.
template <class Graphics>
struct Stage : private std::optional<Graphics>, SceneTest {
    // The optional is the first base because bases are built in order: the renderer must exist
    // before SceneTest is given its address. Half a height of 2 units shows 4 units on 64 pixels,
    // so a unit is 16 pixels, one cell.
    Stage() : std::optional<Graphics>(Cells * CellPixels), SceneTest(Cells * CellPixels, &this->value()) {
        camera.HalfHeight = Cells.y / 2.0f;
        camera.Object().Local.Position = Float2(Cells) / 2.0f;
    }

    template <class T = SpriteRenderer>
    T& Put(const Sprite& sprite, Float2 at, Color tint = White) {
        T& drawable = root.AddChild("sprite").template Add<T>(&sprite);
        drawable.Object().Local.Position = at;
        drawable.Tint = tint;
        return drawable;
    }

    // The reference comes before the page, which is initialised with its address.
    Graphics& renderer = this->value();
    Camera& camera = root.AddChild("camera").template Add<Camera>();
    Texture page{&renderer, TextureKind::Picture, {30, 30}, notchedPage};
    // The first corner of the texture rectangle has v = 1, so the page stands upright. At 2 by 2
    // units its clear quarter is exactly one cell, the lower right one.
    const Sprite notched{&page, {{0, 1}, {1, 0}}, {{0, 0}, {2, 2}}};
    // Cut from pixels 3 to 12 of the page both ways, well inside the white part, so this sprite
    // has no hole.
    const Sprite square{&page, {{0.1f, 0.4f}, {0.4f, 0.1f}}, {{0, 0}, {2, 2}}};
};

struct Drawing : Stage<OffscreenRenderer> {
    /// A letter for the middle of each cell, by which of its channels are at least half on.
    Lines Sketch() {
        camera.Render();
        const Picture picture = renderer.ReadPixels(TextureId::None);
        Lines rows;
        for (int y = CellPixels / 2; y < picture.Size.y; y += CellPixels) {
            rows.emplace_back();
            for (int x = CellPixels / 2; x < picture.Size.x; x += CellPixels) {
                const Pixel pixel = picture.Pixels[y * picture.Size.x + x];
                // Each channel gives 0 or 1, and the index is r + 2g + 4b. Yellow is 1 + 2 = 3,
                // the Y.
                rows.back() += ".RGYBMCW"[pixel.r / 128 + pixel.g / 128 * 2 + pixel.b / 128 * 4];
            }
        }
        return rows;
    }
};

// clang-format off
TEST_F(Drawing, SpritesCoverOneAnotherByLayerThenOrderThenAge) {
    // The layer is compared before the order, so this sprite covers the green one although -5 is
    // less than 1.
    Put(square, {0, 0}, Red).Sort(SortingLayer{1}, -5);
    Put(square, {1, 0}, Green).Order = 1;
    Put(square, {2, 0}, Blue).Order = -1;
    // Same order as the blue one but added later, so it wins the cell they share in the fourth
    // column.
    Put(square, {3, 0}, Red).Order = -1;
    // Adds its colour to what lies below: green over red shows as Y in the fifth column, while
    // plain green remains over the empty cells.
    Put(square, {4, 1}, Green).Surface = AdditiveMaterial;
    Put(notched, {0, 2}).Surface.Wash = Blue;
    Put(square, {2, 2}).SetActive(false);
    EXPECT_EQ(Sketch(), (Lines{"BB....",
                               "B...GG",
                               "RRGRYG",
                               "RRGRR."}));
}

TEST_F(Drawing, TilesRepeatAndAreCutAtTheEdge) {
    SpriteRenderer& tiled = Put(notched, {0, 0});
    // The tiles are 2 by 2 and start at the lower left, so 5 by 3 holds two and a half across and
    // one and a half up. The cut tiles show their left and lower halves.
    tiled.Size = {5, 3};
    tiled.Fill = SpriteFill::Tiled;
    EXPECT_EQ(Sketch(), (Lines{"......",
                               "W.W.W.",
                               "WWWWW.",
                               "W.W.W."}));
}

TEST_F(Drawing, AMaskConfinesASpriteToItsOpaquePart) {
    SpriteRenderer& sheet = Put(square, {0, 0}, Green);
    sheet.Object().Local.Scale = {3, 2};
    // The quarter turn puts the mask over columns 2 and 3, counted from 0, and moves its clear
    // quarter from the lower right to the upper right. The sheet covers the whole screen, so the
    // sketch is the shape of the mask.
    object.Local = {.Position = {4, 1}, .Rotation = 90};
    sheet.Mask = &object.Add<SpriteMask>(&notched);
    EXPECT_EQ(Sketch(), (Lines{"......",
                               "..G...",
                               "..GG..",
                               "......"}));
}

TEST_F(Drawing, ASkinFollowsTheNearestBone) {
    const Sprite bar{&page, square.Uv, {{0, 0}, {6, 1}}};
    const Bone left{.Local = {{0, 0.5f}}, .Rest = {{0, 0.5f}}};
    // The rest position is relative to the parent, so this bone rests at (5, 0.5) and now stands
    // at (5, 3.5). The part of the bar nearest to it rises by 3 units, and the null entry in the
    // list moves nothing.
    const Bone right{.Local = {{5, 3}}, .Rest = {{5, 0}}, .Parent = &left};
    Put<SkinnedSprite>(bar, {0, 0}).Bones = {&left, nullptr, &right};
    EXPECT_EQ(Sketch(), (Lines{"...WWW",
                               "......",
                               "......",
                               "WWW..."}));
}

TEST_F(Drawing, ACameraDrawsItsOwnLayerUprightIntoATexture) {
    Texture film(&renderer, TextureKind::Target, {32, 32});
    Camera& studio = object.Add<Camera>();
    object.Local.Position = {1, 1};
    studio.HalfHeight = 1;
    studio.Background = Blue;
    studio.Target = &film;
    // Object and camera share layer 1, so the studio alone draws this one. The main camera would
    // otherwise show red at the lower left.
    Put(notched, {0, 0}, Red).Object().Layer = studio.Sees = ObjectLayer{1};
    // Lies partly in the studio's view but on the default layer, so it must be missing from the
    // film and present on the screen.
    Put(square, {0, -1}, Green);
    studio.Render();

    const Sprite print{.Page = &film, .Bounds = {{0, 0}, {2, 2}}};
    Put(print, {4, 2});
    EXPECT_EQ(Sketch(), (Lines{"....RR",
                               "....RB",
                               "......",
                               "GG...."}));
}

TEST_F(Drawing, StillDrawablesAtTheBackAreKeptAsTheyLookAndFollowTheirChanges) {
    SpriteRenderer& back = Put(square, {0, 0}, Red);
    back.Sort(SortingLayer::Default, -1);
    SpriteRenderer& tiles = Put(notched, {0, 0});
    tiles.Size = {6, 4};
    tiles.Fill = SpriteFill::Tiled;
    Put(square, {1, 1}, Green);
    // Only the still ones at the very back are kept: this one stays in front of the green.
    SpriteRenderer& front = Put(square, {2, 1}, Blue);
    for (SpriteRenderer* still : {&back, &tiles, &front}) still->Still = true;

    const Lines seen{"WWWWWW",
                     "WGBBW.",
                     "WGBBWW",
                     "WRW.W."};
    // The first time they are painted as they are; the second time they are seen to have kept still.
    for (int time = 0; time < 2; ++time) EXPECT_EQ(Sketch(), seen);
    // The sketch looks at one pixel per cell, so the kept picture is also compared pixel for pixel
    // with one drawn directly.
    const Picture kept = renderer.ReadPixels(TextureId::None);
    for (SpriteRenderer* still : {&back, &tiles, &front}) still->Still = false;
    EXPECT_EQ(Sketch(), seen);
    EXPECT_EQ(renderer.ReadPixels(TextureId::None).Pixels, kept.Pixels);

    for (SpriteRenderer* still : {&back, &tiles}) still->Still = true;
    EXPECT_EQ(Sketch(), seen);
    // Changes the tint of a kept drawable and the background that shows through its holes. Both
    // have to appear in the very next picture, and again in the one after it.
    tiles.Tint = Blue;
    camera.Background = Green;
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(Sketch(), (Lines{"BBBBBB",
                                   "BGBBBG",
                                   "BGBBBB",
                                   "BRBGBG"}));
    }
}

TEST_F(Drawing, AStillPictureFollowsTheTexturesThatItReads) {
    Put(square, {0, 0}).Still = true;
    Put(square, {3, 1});
    const Lines seen{"......",
                     "...WW.",
                     "WW.WW.",
                     "WW...."};
    for (int time = 0; time < 3; ++time) EXPECT_EQ(Sketch(), seen);
    // The page turns green, and nothing else changes.
    const std::vector<Pixel> green(30 * 30, Pixel{0, 255, 0, 255});
    // Only the texels change here. No drawable or camera differs from the last picture, so the
    // texture alone has to make the kept copy out of date.
    renderer.UpdateTexture(page.Id(), {0, 0}, {30, 30},
                           {reinterpret_cast<const char*>(green.data()), green.size() * sizeof(Pixel)});
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(Sketch(), (Lines{"......",
                                   "...GG.",
                                   "GG.GG.",
                                   "GG...."}));
    }
}

TEST_F(Drawing, ACanvasStaysUprightAndClipsAndTintsWhatIsBelow) {
    // Turns the camera upside down, which must not turn the canvas.
    camera.Object().Local.Rotation = 180;
    object.Add<Canvas>(Float2(Cells));
    SceneObject& outer = AddRect(object, "outer", {.OffsetMin = {1, 1}});
    outer.Add<RectClip>();
    outer.Add<CanvasGroup>().Tint = {1, 1, 0};
    // Reaches far beyond the outer rectangle to the left and below, but ends 2 short of its right
    // edge. The two clips together leave columns 1 to 3 of the upper three rows.
    SceneObject& inner = AddRect(outer, "inner", {.OffsetMin = {-9, -9}, .OffsetMax = {-2, 0}});
    inner.Add<RectClip>();
    // The tints multiply channel by channel: (1, 1, 0) by (1, 0, 1) leaves (1, 0, 0), red.
    AddRect(inner, "sheet", RectLayout::Fill({-20, -20})).Add<Image>(&square).Tint = {1, 0, 1};
    // A sibling of the clipped rectangle, so neither the clip nor the tint reaches it. It is
    // centred on the corner, which leaves one cell of it on the screen.
    AddRect(object, "after", RectLayout::At(Anchor::BottomRight, {0, 0}, {2, 2})).Add<Image>(&square);
    EXPECT_EQ(Sketch(), (Lines{".RRR..",
                               ".RRR..",
                               ".RRR..",
                               ".....W"}));
}

TEST_F(Drawing, TextHasItsInksItsShadowAndTheFallbackFont) {
    const TextStyle style{.Face = &scene.GetAssets().GetFont("text"), .Size = 2.6f, .Ink = Red, .Align = {0, 1},
                          .LineHeight = 1, .Shadow = {0, -1}, .ShadowInk = Blue};
    object.Local.Position = {3, 2};
    object.Add<TextRenderer>(style, Float2(Cells), "█<color=#00FF00>█</color>");
    EXPECT_EQ(Sketch(), (Lines{"RRGG..",
                               "RRGG..",
                               "RRGG..",
                               "BBBB.."}));
}

TEST_F(Drawing, ATrailFollowsItsObjectAndFadesAway) {
    object.Add<TrailRenderer>(square).Lifetime = 0.5f;
    for (int x = 0; x < 5; ++x) {
        object.Local.Position = {x, 1.5f};
        Step();
    }
    EXPECT_EQ(Sketch()[2], "WWWW..");
    // 40 frames are two thirds of a second, longer than the lifetime of half a second.
    Step(40);
    EXPECT_EQ(Sketch()[2], "......");
}
// clang-format on

TEST_F(Drawing, ParticlesFlyOnTheirOwnUpToTheCapacityAndDie) {
    auto& system = object.Add<ParticleSystem>(ParticleStyle{
        .Sprites = {&square}, .Capacity = 3, .Lifetime = {1, 1}, .Speed = {6, 6}, .Direction = {0, 0}});
    system.Emit(10);
    // Particles already emitted must not follow the object. After half a second at speed 6 they
    // are 3 units from where they began, which puts the square over columns 3 and 4.
    object.Local.Position = {50, 50};
    Step(30);
    EXPECT_EQ(system.Count(), 3);
    EXPECT_EQ(Sketch()[3], "...WW.");
    // 61 frames in total, just past the lifetime of one second.
    Step(31);
    EXPECT_EQ(system.Count(), 0);
}

/// A page of 16 x 16 with all its mipmaps: the largest red, the others green.
AssetBytes redOverGreenMipmaps() {
    std::string bytes(MipmapBytes({16, 16}), '\0');
    for (std::size_t i = 0; i < bytes.size(); i += sizeof(Pixel)) {
        // The largest level comes first in the bytes, so its 16 * 16 pixels are red and those of
        // the smaller levels after it are green.
        const Pixel pixel = i < 16 * 16 * sizeof(Pixel) ? Pixel{255, 0, 0, 255} : Pixel{0, 255, 0, 255};
        std::memcpy(&bytes[i], &pixel, sizeof pixel);
    }
    return AssetBytes(std::move(bytes));
}

TEST_F(Drawing, APageIsFirstDrawnFromItsMipmapsAndThenWhole) {
    Texture draft{&renderer, TextureKind::Picture, {16, 16}, redOverGreenMipmaps, Texture::Start::Draft};
    const Sprite whole{&draft, {{0, 1}, {1, 0}}, {{0, 0}, {2, 2}}};
    Put(whole, {0, 0});
    // Green shows that a smaller level was drawn. Complete then puts the whole page in place and
    // returns true, and with nothing left to replace it returns false.
    EXPECT_EQ(Sketch()[3], "GG....");
    EXPECT_TRUE(draft.Complete());
    EXPECT_EQ(Sketch()[3], "RR....");
    EXPECT_FALSE(draft.Complete());
}

using Batching = Stage<CountingRenderer>;

TEST_F(Batching, OnlyAPictureWithItsMipmapsStartsAsADraftAndItGivesWayToTheWhole) {
    struct Case {
        TextureKind Kind;
        Int2 Size;
        Texture::Start Start;
        bool WithMipmaps;
        Int2 FirstSize;
    };
    const Case cases[] = {
        {TextureKind::Picture, {16, 16}, Texture::Start::Draft, true, {8, 8}},
        {TextureKind::Picture, {16, 16}, Texture::Start::Whole, true, {16, 16}},
        {TextureKind::Picture, {16, 16}, Texture::Start::Draft, false, {16, 16}},
        {TextureKind::Picture, {1, 1}, Texture::Start::Draft, true, {1, 1}},
    };
    for (const Case& c : cases) {
        const auto load = [&] {
            return AssetBytes(
                std::string(c.WithMipmaps ? MipmapBytes(c.Size) : c.Size.x * c.Size.y * 4, '\xFF'));
        };
        Texture texture{&renderer, c.Kind, c.Size, load, c.Start};
        // Counted after the texture object is built but before its id is asked for. One more at
        // the end means that building it created nothing in the renderer, and that a draft does
        // not stay behind once the whole has replaced it.
        const int before = renderer.LiveTextures();
        EXPECT_EQ(renderer.ReadPixels(texture.Id()).Size, c.FirstSize);
        const bool wasDraft = c.FirstSize != c.Size;
        EXPECT_EQ(texture.Complete(), wasDraft);
        EXPECT_EQ(renderer.ReadPixels(texture.Id()).Size, c.Size);
        EXPECT_EQ(renderer.LiveTextures(), before + 1);
        EXPECT_FALSE(texture.Complete());
    }
}

TEST_F(Batching, StillDrawablesReachTheScreenAsOneQuadWhileTheyKeepStill) {
    SpriteRenderer& tiles = Put(notched, {0, 0});
    tiles.Size = {6, 4};
    tiles.Fill = SpriteFill::Tiled;
    tiles.Still = true;
    SpriteRenderer& moving = Put(square, {1, 1});
    // Six tiles of 2 by 2 fill the 6 by 4 area, with four vertices each, and the moving sprite
    // adds four: 28. Once the tiles are kept as a picture they take one quad: 8.
    constexpr std::size_t direct = 6 * 4 + 4, kept = 4 + 4;
    const auto screenVertices = [&] {
        // Moves the sprite for each picture, so that no two are alike and the renderer is handed a
        // new list.
        moving.Object().Local.Position.x += 0.5f;
        camera.Render();
        return renderer.LastList().Vertices.size();
    };
    EXPECT_EQ(screenVertices(), direct);
    EXPECT_EQ(screenVertices(), kept);
    // A changed tint makes the kept copy stale: one picture is drawn directly before the next uses
    // a copy again.
    tiles.Tint = Red;
    EXPECT_EQ(screenVertices(), direct);
    EXPECT_EQ(screenVertices(), kept);
}

TEST_F(Batching, WhatKeepsStillForTwoPicturesRunningIsKeptAndAStillPictureIsHandedOverAsItWas) {
    SpriteRenderer& tiles = Put(notched, {0, 0});
    tiles.Size = {6, 4};
    tiles.Fill = SpriteFill::Tiled;
    SpriteRenderer& moving = Put(square, {1, 1});
    // Keeps still as well, but in front of the moving sprite, so it is never part of the kept
    // backdrop and always costs its own four vertices.
    Put(notched, {3, 1}).Order = 1;
    // The copy of the backdrop, and all from the first change on, even what keeps still in front of it.
    constexpr std::size_t whole = 4 * (6 + 2), kept = 4 + 4 + 4;
    const auto screenVertices = [&] {
        camera.Render();
        return renderer.LastList().Vertices.size();
    };
    EXPECT_EQ(screenVertices(), whole);
    EXPECT_EQ(screenVertices(), whole) << "as it was: the renderer leaves it";

    // The first picture with a change is still drawn whole, with 32 vertices. From the next on the
    // tiles come as one quad, which makes 12.
    for (const std::size_t vertices : {whole, kept, kept}) {
        moving.Object().Local.Position.x += 0.5f;
        EXPECT_EQ(screenVertices(), vertices);
    }
    const std::vector<Vertex> moved = renderer.LastList().Vertices;
    EXPECT_EQ(screenVertices(), kept);
    EXPECT_EQ(renderer.LastList().Vertices, moved) << "a pause: the same picture as the last";
    moving.Object().Local.Position.x += 0.5f;
    EXPECT_EQ(screenVertices(), kept) << "still cut where it was";
}

TEST_F(Batching, SpritesOfOnePageShareADrawCallUntilItsIndicesRunOut) {
    // 16384 sprites of four vertices make 65536, as many as a 16-bit index can tell apart.
    // Additive and ordinary sprites alternate here and still share the one call.
    for (int i = 0; i < 65536 / 4; ++i) Put(i % 2 ? square : notched, {0, 0}).Surface.Additive = i % 3 == 0;
    camera.Render();
    EXPECT_EQ(renderer.LastFrame().DrawCalls, 1);
    Put(square, {0, 0});
    camera.Render();
    EXPECT_EQ(renderer.LastFrame().DrawCalls, 2);
    // The sprite that no longer fits starts a second call whose indices count from 0 again, so its
    // last one is 2 and not 65538.
    EXPECT_EQ(renderer.LastList().Indices.back(), 2);
}

}  // namespace
}  // namespace zorvane
