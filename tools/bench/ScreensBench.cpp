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
BENCHMARK_CAPTURE(OpenScreen, Settings, SceneType::POPUP_SETTING);
BENCHMARK_CAPTURE(OpenScreen, MainMenu, SceneType::MAIN_MENU);

}  // namespace
}  // namespace zorvane
