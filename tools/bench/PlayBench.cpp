#include <malloc.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "bench/BenchGame.h"
#include "bench/Play.h"
#include "engine/base/Random.h"
#include "shell/match/MatchSetup.h"

namespace zorvane {
namespace {

constexpr double Megabyte = 1 << 20;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

double heapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / Megabyte;
}

/// How much `samples` grows from one to the next, by the least squares line through them.
double growthPerSample(const std::vector<double>& samples) {
    const double n = static_cast<double>(samples.size());
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = static_cast<double>(i);
        sumX += x;
        sumY += samples[i];
        sumXY += x * samples[i];
        sumXX += x * x;
    }
    return (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
}

/// One iteration plays a hundred whole matches, turn after turn as fast as the machine goes, and samples
/// the memory after each. The first ten matches fill the pools and caches; the line through the rest is
/// the growth per match, which should be nothing.
void HundredMatches(benchmark::State& state) {
    constexpr int matches = 100;
    constexpr int settling = 10;
    while (state.KeepRunning()) {
        BenchGame bench(state);
        Random random(7);
        std::vector<double> resident, heap;
        const double gameStart = bench.game.platform.clock.RealTime();
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        for (int match = 0; match < matches; ++match) {
            PlayMatch(bench.game, match % 2 == 0 ? GameMode::Classic : GameMode::Gum, random);
            bench.game.platform.outbox.Take();
            if (match + 1 < settling) continue;
            resident.push_back(residentMegabytes());
            heap.push_back(heapMegabytes());
        }
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const double gameSeconds = bench.game.platform.clock.RealTime() - gameStart;

        state.counters["game_s"] = gameSeconds;
        state.counters["times_real_time"] = gameSeconds / wall.count();
        // The same without the time spent waiting for the disk, which saves after every turn.
        state.counters["times_real_time_on_cpu"] = gameSeconds / cpu;
        state.counters["rss_mb_first"] = resident.front();
        state.counters["rss_mb_last"] = resident.back();
        state.counters["rss_kb_per_match"] = growthPerSample(resident) * 1024;
        state.counters["heap_mb_first"] = heap.front();
        state.counters["heap_mb_last"] = heap.back();
        state.counters["heap_kb_per_match"] = growthPerSample(heap) * 1024;
    }
}
BENCHMARK(HundredMatches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zorvane
