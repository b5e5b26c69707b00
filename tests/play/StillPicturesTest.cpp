#include <ranges>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "screens/stack/SceneTemplate.h"
#include "screens/stack/UIManager.h"
#include "shell/Game.h"
#include "support/GameTest.h"

namespace zorvane {
namespace {

/// The game drawn by the real renderer, every frame, so that the camera draws what keeps still from its
/// backdrop and leaves alone a picture that has not changed.
class StillPictures : public GameTest {
protected:
    StillPictures() {
        options.Platform.Graphics = &renderer;
        options.Platform.Size = Size;
        Start();
    }
    ~StillPictures() override { game.reset(); }

    /// The pixels that the camera put on the screen this frame.
    std::vector<Pixel> Shown() {
        game->app.Draw();
        return renderer.ReadPixels(TextureId::None).Pixels;
    }

    /// The same frame drawn afresh, by a camera that has drawn nothing before.
    std::vector<Pixel> Afresh() {
        const Camera& main = *game->app.GetScene().MainCamera;
        SceneObject& beside = main.Object().AddChild("Afresh");
        auto& camera = beside.Add<Camera>();
        camera.HalfHeight = main.HalfHeight;
        camera.Shift = main.Shift;
        camera.Background = main.Background;
        camera.Sees = main.Sees;
        camera.SeesAllBut = main.SeesAllBut;
        Texture film(&renderer, TextureKind::Target, Size);
        camera.Target = &film;
        camera.Render();
        beside.Destroy();
        return renderer.ReadPixels(film.Id()).Pixels;
    }

    static constexpr Int2 Size{216, 384};
    OffscreenRenderer renderer{Size};
};

TEST_F(StillPictures, LookAsTheyDoDrawnAfreshWhileTheyPopInMoveAndStandStill) {
    struct Case {
        const char* name;
        std::function<void(Harness&)> open;
    };
    const Case cases[] = {
        {"the board alone", [](Harness&) {}},
        {"the settings popup",
         [](Harness&) { Global::Instance->UIMgr->PushScene(SceneType::POPUP_SETTING); }},
        {"the notice, whose mascots rock",
         [](Harness&) { Global::Instance->UIMgr->PushScene(SceneTemplate::PrivacyPolicy); }},
        {"the main menu, whose pieces drift",
         [](Harness&) { Game::Instance->SwitchState(GameState::MAIN_MENU); }},
        {"a piece dragged to and fro, then dropped",
         [](Harness& game) {
             game.Down({0.5f, 0.5f});
             game.Move({1.5f, 0.5f});
         }},
    };
    for (const Case& c : cases) {
        Start();
        game->Step(2);
        Shown();
        c.open(*game);
        for (int frame = 0; frame < 40; ++frame) {
            // The drag, when there is one, comes back and goes on; once let go, the turn runs.
            if (frame == 10) game->Move({0.5f, 0.5f});
            if (frame == 20) game->Up({0.5f, 0.5f});
            game->Step();
            const std::vector<Pixel> shown = Shown();
            const std::vector<Pixel> afresh = Afresh();
            ASSERT_EQ(shown.size(), afresh.size());
            const auto differing =
                std::ranges::count_if(std::views::iota(std::size_t{0}, shown.size()),
                                      [&](std::size_t i) { return shown[i] != afresh[i]; });
            EXPECT_EQ(differing, 0) << c.name << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace zorvane
