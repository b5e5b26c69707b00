#include <GLES2/gl2.h>

#include "bench/BenchGame.h"
#include "board/LevelManager.h"
#include "driver/BoardPicture.h"
#include "shell/SinglePlayStatistics.h"

namespace zorvane {
namespace {

// Both are twelve rows high. Sliding z one column to the right drops it into the shaft. On the classic board
// that clears one row, then the next as the blocks above fall, then two more. On the other the gum pieces sag
// into the holes beneath them during the same fall, and four rows go in one frame.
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
constexpr Float2 Rocket{2.5f, 5.5f};

/// Measures every frame of one turn, from the slide of the block under `grip` one column to the right to
/// the spawn. False when no row was cleared.
bool measureTurn(BenchGame& bench, const BoardPicture& board, Float2 grip) {
    SinglePlayStatistics& stats = *Global::Instance->PlayStats;
    stats.Score = 0;
    SetBoard(board);
    bench.WarmUp(30);
    bench.Measure([&] { bench.game.Down(grip); });
    bench.Measure([&] { bench.game.Move(grip + Float2(1, 0)); });
    bench.Measure([&] { bench.game.Up(grip + Float2(1, 0)); });
    while (stats.IsTurnRunning) bench.MeasureFrame();
    bench.MeasureFrame();
    return stats.Score > 0;
}

/// An iteration is a whole turn: the slide, the fall, the clear and the spawn.
void Turn(benchmark::State& state, const BoardPicture& board, Float2 grip) {
    BenchGame bench(state);
    while (state.KeepRunning()) {
        if (!measureTurn(bench, board, grip)) return state.SkipWithError("no row was cleared");
    }
}
BENCHMARK_CAPTURE(Turn, Classic, Classic, Grip);
BENCHMARK_CAPTURE(Turn, ThreeGums, ThreeGums, Grip);
/// A rocket, a hammer and three rows in one frame.
BENCHMARK_CAPTURE(Turn, Heavy, Heavy, Rocket);

/// A whole turn as above, drawn by the real renderer off-screen at a phone's size, each frame waited for
/// until the GL driver has drawn it all.
void TurnOnGl(benchmark::State& state, const BoardPicture& board, Float2 grip) {
    constexpr Int2 size{540, 960};
    OffscreenRenderer gl(size);
    BenchGame bench(state, gl, size);
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    while (state.KeepRunning()) {
        if (!measureTurn(bench, board, grip)) return state.SkipWithError("no row was cleared");
    }
}
BENCHMARK_CAPTURE(TurnOnGl, ThreeGums, ThreeGums, Grip)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TurnOnGl, Heavy, Heavy, Rocket)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvane
