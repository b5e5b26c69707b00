#include <GLES2/gl2.h>

#include <algorithm>

#include "bench/BenchGame.h"
#include "screens/stack/SceneTemplate.h"
#include "screens/stack/UIManager.h"
#include "shell/Game.h"

namespace zorvane {
namespace {

void OpenScreen(benchmark::State& state, SceneType type) {
    BenchGame bench(state);
    Global::Instance->UIMgr->PushScene(type);
    bench.WarmUp(120);
    while (state.KeepRunning()) bench.MeasureFrame();
}
// Five minutes of frames: a quicker machine would otherwise run on past a quarter of an hour, when the first
// banner is shown, and measure a different screen.
constexpr int ScreenFrames = 5 * 60 * 60;
BENCHMARK_CAPTURE(OpenScreen, Settings, SceneType::POPUP_SETTING)->Iterations(ScreenFrames);
BENCHMARK_CAPTURE(OpenScreen, MainMenu, SceneType::MAIN_MENU)->Iterations(ScreenFrames);

/// The frame in which a screen's letters are drawn for the first time.
void FirstSightOfScreen(benchmark::State& state, SceneType type) {
    while (state.KeepRunning()) {
        BenchGame bench(state);
        bench.WarmUp(1);
        Global::Instance->UIMgr->PushScene(type);
        bench.game.Wait(1);
        bench.MeasureFrame();
    }
}
BENCHMARK_CAPTURE(FirstSightOfScreen, Notice, SceneType::POPUP_NOTICE)->Iterations(1);

/// A screen that the player leaves standing, how to put it away again, and what its frames cost.
struct StandingScreen {
    StandingScreen(benchmark::State& state, const char* name, void (*open)(), void (*close)())
        : name(name),
          open(open),
          close(close),
          frame(state, nullptr, name),
          drawing(state, nullptr, std::string(name) + "_draw"),
          gl(state, nullptr, std::string(name) + "_gl") {}

    const char* name;
    void (*open)();
    void (*close)();
    /// Whole frames: the game's step, its drawing and the driver's work.
    FrameMeter frame;
    /// The drawing: the cameras putting their pictures together, and the driver's work.
    FrameMeter drawing;
    /// The driver's work alone: the draws handed to the GL renderer and the wait for them to be done.
    FrameMeter gl;
    /// Painted by the GL renderer, over all the frames measured.
    std::uint64_t pixels = 0;
    int frames = 0;
};

void noScreen() {}

/// Frames of the settings popup, the first-launch notice and the main menu, each standing still, against
/// those of the still board alone, in one run: the real renderer draws them off-screen at a phone's size and
/// each frame waits until the GL driver has drawn it all. The screens take turns of a few seconds, so that a
/// change in the load of the machine falls on all of them alike. `<screen>_vs_board`,
/// `<screen>_draw_vs_board` and `<screen>_gl_vs_board` are the ratios of the medians of whole frames, of
/// their drawing and of the GL frame time; `<screen>_pixels` is how many pixels the renderer painted in a
/// frame, on average: a figure that the load of the machine does not change.
void StillScreensOnGl(benchmark::State& state) {
    constexpr Int2 size{540, 960};
    constexpr int rounds = 5;
    // Time enough for every pop-in and fade to end.
    constexpr int settlingFrames = 120;
    constexpr int measuredFrames = 120;
    OffscreenRenderer gl(size);
    TimedRenderer timed(gl);
    BenchGame bench(state, timed, gl, size);
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    StandingScreen screens[] = {
        {state, "board", noScreen, noScreen},
        {state, "settings", [] { Global::Instance->UIMgr->PushScene(SceneType::POPUP_SETTING); },
         [] { Global::Instance->UIMgr->CloseScene(SceneType::POPUP_SETTING); }},
        {state, "notice", [] { Global::Instance->UIMgr->PushScene(SceneTemplate::PrivacyPolicy); },
         [] { Global::Instance->UIMgr->CloseScene(SceneType::POPUP_NOTICE); }},
        // Playing again from the menu starts a new match, whose board is as still as the last.
        {state, "main_menu", [] { Game::Instance->SwitchState(GameState::MAIN_MENU); },
         [] { Game::Instance->SwitchState(GameState::ACTION); }},
    };
    while (state.KeepRunning()) {
        for (int round = 0; round < rounds; ++round) {
            for (StandingScreen& screen : screens) {
                screen.open();
                bench.WarmUp(settlingFrames);
                timed.TakeMicroseconds();
                timed.TakePixels();
                for (int i = 0; i < measuredFrames; ++i) {
                    screen.frame.Measure([&] {
                        bench.game.Step();
                        screen.drawing.Measure([&] {
                            bench.game.app.Draw();
                            timed.Finish();
                        });
                    });
                    screen.gl.Add(timed.TakeMicroseconds());
                    screen.pixels += timed.TakePixels();
                    ++screen.frames;
                    bench.game.platform.outbox.Take();
                }
                screen.close();
            }
        }
    }
    for (const StandingScreen& screen : screens) {
        state.counters[std::string(screen.name) + "_pixels"] =
            static_cast<double>(screen.pixels) / std::max(screen.frames, 1);
    }
    const StandingScreen& board = screens[0];
    const auto ratio = [&](const std::string& name, const FrameMeter& screen, const FrameMeter& still) {
        state.counters[name] = screen.MedianMicroseconds() / still.MedianMicroseconds();
    };
    for (const StandingScreen& screen : std::span(screens).subspan(1)) {
        const std::string name = screen.name;
        ratio(name + "_vs_board", screen.frame, board.frame);
        ratio(name + "_draw_vs_board", screen.drawing, board.drawing);
        ratio(name + "_gl_vs_board", screen.gl, board.gl);
    }
}
BENCHMARK(StillScreensOnGl)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zorvane
