#include "bench/BenchGame.h"
#include "board/LevelManager.h"
#include "driver/BoardPicture.h"
#include "shell/SinglePlayStatistics.h"

namespace zorvane {
namespace {

// Both are twelve rows high. Sliding z one column to the right drops it into the shaft and clears a row.
// clang-format off
const BoardPicture Classic = {"EEz..ffI",
                              "aBB.ccDD",
                              "EfF.Ijjj",
                              "aa.BBBcD",
                              "EEEf.IIj",
                              "a.BBcccD",
                              "EEff.IjJ",
                              "aBBB.ccD",
                              "E.ffIIjj",
                              "aaBcc.DD",
                              "EfffII.j",
                              ".aaBcDDD"};
const BoardPicture ThreeGums = {"EEz..ffI",
                                "aBB.ccDD",
                                "EfF.Ijjj",
                                "gg.BBBcD",
                                "ggEf.IIj",
                                "a.BBccGG",
                                "EEff.IGG",
                                "aBBB.ccD",
                                "E.ggIIjj",
                                "aaggc.DD",
                                "EfffII.j",
                                ".aaBcDDD"};
// clang-format on
constexpr Float2 Grip{2.5f, 11.5f};
constexpr int WarmUpFrames = 600;

void setUp(BenchGame& bench, const BoardPicture& board) {
    SetBoard(board);
    Global::Instance->LevelMgr->SpawnNextPiece();
    bench.WarmUp(WarmUpFrames);
}

void IdleBoard(benchmark::State& state, const BoardPicture& board) {
    BenchGame bench(state);
    setUp(bench, board);
    while (state.KeepRunning()) bench.MeasureFrame();
}
BENCHMARK_CAPTURE(IdleBoard, Classic, Classic);
BENCHMARK_CAPTURE(IdleBoard, ThreeGums, ThreeGums);

void Drag(benchmark::State& state, const BoardPicture& board) {
    BenchGame bench(state);
    setUp(bench, board);
    bench.game.Down(Grip);
    if (!Global::Instance->LevelMgr->SelectedLayer()) return state.SkipWithError("nothing was picked up");

    float angle = 0;
    const auto toAndFro = [&] { bench.game.Move(Grip + Float2(1 - std::cos(angle += 0.1f), 0)); };
    while (angle < 2 * Pi) {
        toAndFro();
        bench.game.app.Draw();
    }
    while (state.KeepRunning()) bench.Measure(toAndFro);
}
BENCHMARK_CAPTURE(Drag, Classic, Classic);
BENCHMARK_CAPTURE(Drag, ThreeGums, ThreeGums);

/// An iteration is a whole turn: the slide, the fall, the clear and the spawn.
void Turn(benchmark::State& state, const BoardPicture& board) {
    BenchGame bench(state);
    SinglePlayStatistics& stats = *Global::Instance->PlayStats;
    while (state.KeepRunning()) {
        stats.Score = 0;
        SetBoard(board);
        bench.WarmUp(30);
        bench.Measure([&] { bench.game.Down(Grip); });
        bench.Measure([&] { bench.game.Move(Grip + Float2(1, 0)); });
        bench.Measure([&] { bench.game.Up(Grip + Float2(1, 0)); });
        while (stats.IsTurnRunning) bench.MeasureFrame();
        bench.MeasureFrame();
        if (stats.Score == 0) return state.SkipWithError("no row was cleared");
    }
}
BENCHMARK_CAPTURE(Turn, Classic, Classic);
BENCHMARK_CAPTURE(Turn, ThreeGums, ThreeGums);

// The rocket drops into the shaft and completes three rows at once: one of them all blue, which books a
// hammer, and one with a hammer in it.
// clang-format off
const BoardPicture Heavy = {"..r.....",
                            "..r.....",
                            "..r.....",
                            "MMM.NNOO",
                            "DDD.EEFh",
                            "aaa.bbcc"};
// clang-format on

/// An iteration is the heaviest turn we can stage, from the slide to the spawn.
void HeavyTurn(benchmark::State& state) {
    BenchGame bench(state);
    SinglePlayStatistics& stats = *Global::Instance->PlayStats;
    constexpr Float2 rocket{2.5f, 5.5f};
    while (state.KeepRunning()) {
        stats.Score = 0;
        SetBoard(Heavy);
        bench.WarmUp(30);
        bench.Measure([&] { bench.game.Down(rocket); });
        bench.Measure([&] { bench.game.Move(rocket + Float2(1, 0)); });
        bench.Measure([&] { bench.game.Up(rocket + Float2(1, 0)); });
        while (stats.IsTurnRunning) bench.MeasureFrame();
        bench.MeasureFrame();
        if (stats.Score == 0) return state.SkipWithError("no row was cleared");
    }
}
BENCHMARK(HeavyTurn);

}  // namespace
}  // namespace zorvane
