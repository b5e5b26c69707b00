/*
 * Times the hint search alone, on boards recorded beforehand from matches played with a fixed
 * seed, one board per iteration and round again from the first.
 */
#include "bench/Allocations.h"
#include "bench/BenchGame.h"
#include "bench/Play.h"
#include "engine/base/Random.h"
#include "shell/hints/GuideBuffers.h"
#include "shell/hints/GuideJob.h"
#include "shell/match/MatchSetup.h"

namespace zorvane {
namespace {

/// The board after every spawn of some matches in both modes.
std::vector<GuideBuffers> boardsFromPlay(benchmark::State& state) {
    constexpr int matches = 40;
    BenchGame bench(state);
    Random random(1);
    std::vector<GuideBuffers> boards;
    for (int match = 0; match < matches; ++match) {
        PlayMatch(bench.game, match % 2 == 0 ? GameMode::Classic : GameMode::Gum, random,
                  [&](const GuideBuffers& board) { boards.push_back(board); });
    }
    return boards;
}

void HintSearch(benchmark::State& state) {
    // Static, so the matches are played once, although the library may call this function several
    // times to settle on an iteration count.
    static std::vector<GuideBuffers> boards = boardsFromPlay(state);
    const std::int64_t allocationsBefore = AllocationCount();
    for (std::size_t i = 0; state.KeepRunning(); ++i) GuideJob::Execute(boards[i % boards.size()]);
    const std::int64_t allocations = AllocationCount() - allocationsBefore;
    // A total over all iterations, not a mean per search.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["boards"] = static_cast<double>(boards.size());
}
BENCHMARK(HintSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvane
