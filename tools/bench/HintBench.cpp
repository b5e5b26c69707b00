#include "bench/Allocations.h"
#include "bench/BenchGame.h"
#include "board/BoardManager.h"
#include "engine/base/Random.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/hints/GuideJob.h"
#include "shell/hints/GuideManager.h"

namespace zorvane {
namespace {

/// Follows the best hint when there is one, and otherwise tries a slide at random.
void playTurn(Harness& game, const GuideBuffers& searched, Random& random) {
    const std::vector<PiecePtr>& pieces = Global::Instance->BoardMgr->Pieces();
    if (const int best = searched.Result[HintSlot::Best]; best >= HintSlot::First) {
        const Hint hint = Hint::FromCode(searched.Result[best]);
        game.Slide(pieces[hint.PieceIndex]->CellOf(0), hint.ToColumn - hint.FromColumn);
    } else {
        game.Slide(random.Pick(pieces)->CellOf(0), random.Range(-2, 3));
    }
    Global::Instance->GameE->RequestDropPieces.Raise();
}

/// The board after every spawn of some matches in both modes.
std::vector<GuideBuffers> boardsFromPlay(benchmark::State& state) {
    constexpr int matches = 40;
    BenchGame bench(state);
    Harness& game = bench.game;
    const Global& global = *Global::Instance;
    Random random(1);
    std::vector<GuideBuffers> boards;
    for (int match = 0; match < matches; ++match) {
        const GameMode mode = match % 2 == 0 ? GameMode::Classic : GameMode::Gum;
        global.GameE->RequestNewLevel.Raise(mode, GameDifficult::Normal, GameOption::None);
        while (game.Settle() && global.PlayStats->IsPlaying) {
            if (global.PlayStats->PopupCounter > 0) game.Back();
            GuideManager::TakeSnapshot(*global.BoardMgr, boards.emplace_back());
            GuideJob::Execute(boards.back());
            playTurn(game, boards.back(), random);
        }
    }
    return boards;
}

void HintSearch(benchmark::State& state) {
    static std::vector<GuideBuffers> boards = boardsFromPlay(state);
    const std::int64_t allocationsBefore = AllocationCount();
    for (std::size_t i = 0; state.KeepRunning(); ++i) GuideJob::Execute(boards[i % boards.size()]);
    const std::int64_t allocations = AllocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["boards"] = static_cast<double>(boards.size());
}
BENCHMARK(HintSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvane
