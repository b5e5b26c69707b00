#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "support/MatchTest.h"
#include "view/sprites/OuterGumQuad.h"

namespace zorvane {
namespace {

class GumPicture : public MatchTest {
protected:
    GumPicture() { options.Platform.Graphics = &renderer; }
    ~GumPicture() override { game.reset(); }

    /// How many of the picture's pixels hold some of the blob, inside and outside the part of it shown.
    struct Blob {
        int Shown = 0;
        int LeftOut = 0;
    };

    /// The gum shader keeps a pixel where the brighter of its red and blue reaches 0.4.
    Blob Measure(OuterGumQuad& quad) {
        const Sprite& shown = *quad.MeshRender.Image;
        const Picture picture = renderer.ReadPixels(shown.Page->Id());
        Blob blob;
        for (int y = 0; y < picture.Size.y; ++y) {
            for (int x = 0; x < picture.Size.x; ++x) {
                const Pixel& pixel = picture.Pixels[static_cast<std::size_t>(y) * picture.Size.x + x];
                if (std::max(pixel.r, pixel.b) < 0.4f * 255) continue;
                // Rows are read from the top; on a target v counts from the bottom.
                const Float2 uv{(x + 0.5f) / picture.Size.x, 1 - (y + 0.5f) / picture.Size.y};
                ++(shown.Uv.Contains(uv) ? blob.Shown : blob.LeftOut);
            }
        }
        return blob;
    }

    std::vector<OuterGumQuad*> Quads() {
        std::vector<OuterGumQuad*> quads;
        game->app.GetScene().ForEachLive([&](Component& component) {
            if (auto* quad = dynamic_cast<OuterGumQuad*>(&component)) quads.push_back(quad);
        });
        return quads;
    }

    OffscreenRenderer renderer{{108, 192}};
};

TEST_F(GumPicture, TheQuadLeavesOutNoneOfTheBlob) {
    Arrange({"gg...GG.", "gg...GG.", "........", "........"});
    const auto check = [&](const char* when) {
        const std::vector<OuterGumQuad*> quads = Quads();
        ASSERT_EQ(quads.size(), 2u) << when;
        for (OuterGumQuad* quad : quads) {
            const Blob blob = Measure(*quad);
            EXPECT_GT(blob.Shown, 1000) << when;
            EXPECT_EQ(blob.LeftOut, 0) << when;
            const Float2 shown = quad->MeshRender.Image->Bounds.Size();
            EXPECT_LT(shown.x * shown.y, OuterGumQuad::GumSize.x * OuterGumQuad::GumSize.y / 2) << when;
        }
    };
    check("at rest");

    Board().FakeFlip();
    game->Step(2);
    check("with the board turned");

    Board().FakeFlip();
    Events().RequestDropPieces.Raise();
    game->Step(5);
    check("while they wobble");
}

}  // namespace
}  // namespace zorvane
