#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>

#include "soak/Soak.h"

namespace zorvane {
namespace {

struct Settings {
    std::uint64_t Seed = 1;
    int Seeds = 1;
    int Turns = 1000;
    std::string DataDir;
    bool Trace = false;
};

void printTally(const Soak::Tally& tally, double seconds) {
    fmt::print(
        "{} turns ({} moves, {} turns of play, {} new matches, {} restarts), {} frames in {:.1f} s: "
        "{:.0f} turns a second\n",
        tally.Turns, tally.Moves, tally.MatchTurns, tally.Matches, tally.Restarts, tally.Frames, seconds,
        tally.Turns / std::max(seconds, 1e-3));
    for (const auto& [line, count] : tally.Errors) fmt::print("  logged {} times: {}\n", count, line);
}

int soak(const Settings& settings) {
    for (int run = 0; run < settings.Seeds; ++run) {
        const std::uint64_t seed = settings.Seed + run;
        const auto start = std::chrono::steady_clock::now();
        Soak soak(
            {.Seed = seed, .Turns = settings.Turns, .DataDir = settings.DataDir, .Trace = settings.Trace});
        const std::optional<Soak::Failure> failure = soak.Run();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        fmt::print("seed {}: ", seed);
        printTally(soak.Counts(), spent.count());
        if (failure) {
            fmt::print("FAILED at seed {}, turn {}: {}\nTo repeat it: zorvane-soak --seed {} --turns {}\n",
                       failure->Seed, failure->Turn, failure->What, failure->Seed, failure->Turn + 1);
            return 1;
        }
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace
}  // namespace zorvane

int main(int argc, char** argv) {
    using namespace zorvane;
    Settings settings;
    CLI::App command("Plays Zorvane headless for a long time, carelessly, and checks it between turns.",
                     "zorvane-soak");
    command.add_option("--seed", settings.Seed, "The first seed; the same seed plays the same run")
        ->type_name("N");
    command.add_option("--seeds", settings.Seeds, "How many runs, one a seed from the first on")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    command.add_option("--turns", settings.Turns, "Turns in each run")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    command
        .add_option("--data-dir", settings.DataDir,
                    "Where the game keeps its data; a fresh folder if not given")
        ->type_name("DIR");
    command.add_flag("--trace", settings.Trace, "Tell every turn, and all that the game logs");
    CLI11_PARSE(command, argc, argv);
    return soak(settings);
}
