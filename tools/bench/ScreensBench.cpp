#include "bench/BenchGame.h"
#include "screens/stack/UIManager.h"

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

}  // namespace
}  // namespace zorvane
