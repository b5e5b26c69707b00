/*
 * Command-line front end for a headless soak tester. main fills one Settings from the arguments,
 * then takes the first path that applies: report on a data folder, play in child processes that
 * get killed, or play a series of seeded runs. What the chosen path returns becomes the exit code:
 * 0 for success, 1 for a failure or damage found.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>

#include "soak/DiskFacts.h"
#include "soak/Kills.h"
#include "soak/Soak.h"

namespace zorvane {
namespace {

// The initial values here are the defaults, because CLI11 writes a field only when its option is
// given. An empty Facts and a Kills of 0 mean that those modes were not asked for.
struct Settings {
    std::uint64_t Seed = 1;
    int Seeds = 1;
    int Turns = 1000;
    std::string DataDir;
    bool Unwritable = false;
    bool Trace = false;
    int Kills = 0;
    int LongestLife = 400;
    std::string Facts;
};

// The time is held to at least a millisecond so that the rate never divides by zero: 50 steps in 0
// s print as 50000 steps a second.
void printTally(const Soak::Tally& tally, double seconds) {
    fmt::print(
        "{} steps ({} moves, {} turns of play, {} new matches, {} restarts, {} of them during a turn), "
        "{} frames in {:.1f} s: {:.0f} steps a second\n",
        tally.Turns, tally.Moves, tally.MatchTurns, tally.Matches, tally.Restarts, tally.QuitsDuringTurns,
        tally.Frames, seconds, tally.Turns / std::max(seconds, 1e-3));
    for (const auto& [line, count] : tally.Errors) fmt::print("  logged {} times: {}\n", count, line);
}

// Plays consecutive seeds, so --seed 5 --seeds 3 plays 5, 6 and 7, and stops at the first one that
// fails.
int soak(const Settings& settings) {
    for (int run = 0; run < settings.Seeds; ++run) {
        const std::uint64_t seed = settings.Seed + run;
        const auto start = std::chrono::steady_clock::now();
        Soak soak({.Seed = seed,
                   .Turns = settings.Turns,
                   .DataDir = settings.DataDir,
                   .Unwritable = settings.Unwritable,
                   .Trace = settings.Trace});
        const std::optional<Soak::Failure> failure = soak.Run();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        fmt::print("seed {}: ", seed);
        // Printed before the failure is looked at, so a failed run shows its counts too.
        printTally(soak.Counts(), spent.count());
        if (failure) {
            // The step counts from zero, so a failure at step 41 suggests --turns 42, just enough
            // to reach it again.
            fmt::print("FAILED at seed {}, step {}: {}\nTo repeat it: zorvane-soak --seed {} --turns {}\n",
                       failure->Seed, failure->Turn, failure->What, failure->Seed, failure->Turn + 1);
            return 1;
        }
        // Piped output is usually buffered in full; flushing shows each seed's result as soon as
        // it is done.
        std::fflush(stdout);
    }
    return 0;
}

// Run gives back a text only on failure. A repeat plays on in the folder it is given, so the hint
// asks for a copy to keep the failed state intact.
int kill(const Settings& settings) {
    const auto failure = Kills{.Seed = settings.Seed,
                               .Count = settings.Kills,
                               .DataDir = settings.DataDir,
                               .LongestLife = settings.LongestLife}
                             .Run();
    if (failure)
        fmt::print("FAILED: {}\nTo repeat it: zorvane-soak --kills {} --seed {} on a copy of the folder\n",
                   *failure, settings.Kills, settings.Seed);
    return failure ? 1 : 0;
}

/// For scripts: one line of what the folder holds, and a failure when something in it is damaged.
int tellFacts(const std::string& dataDir) {
    // The facts go to stdout even when there is damage, which goes to stderr, so a script can read
    // the line either way.
    fmt::print("{}\n", DiskFacts::Read(dataDir).Line());
    if (const auto damage = DiskFacts::Damage(dataDir)) {
        fmt::print(stderr, "{}\n", *damage);
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace zorvane

int main(int argc, char** argv) {
    using namespace zorvane;
    // CLI11 keeps references to these fields, so this object must outlive the parse.
    Settings settings;
    CLI::App command("Plays Zorvane headless for a long time, carelessly, and checks it between turns.",
                     "zorvane-soak");
    command.add_option("--seed", settings.Seed, "The first seed; the same seed plays the same run")
        ->type_name("N");
    // PositiveNumber turns away zero and below while parsing, so soak always plays at least one
    // run.
    command.add_option("--seeds", settings.Seeds, "How many runs, one a seed from the first on")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    command
        .add_option("--turns", settings.Turns,
                    "Steps in each run, each one careless action; only some of them are turns of play")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    command
        .add_option("--data-dir", settings.DataDir,
                    "Where the game keeps its data; a fresh folder if not given")
        ->type_name("DIR");
    command.add_flag("--unwritable", settings.Unwritable,
                     "The data folder is full or read-only: play on, and check that its files stay whole");
    command
        .add_option("--kills", settings.Kills,
                    "Play in a child process and kill it this many times at random moments, on --data-dir")
        ->type_name("N");
    command
        .add_option("--longest-life", settings.LongestLife,
                    "The longest a child lives before the kill, in ms")
        ->type_name("MS")
        ->check(CLI::PositiveNumber);
    command.add_option("--facts", settings.Facts, "Tell what a data folder holds, and whether it is damaged")
        ->type_name("DIR");
    command.add_flag("--trace", settings.Trace, "Tell every turn, and all that the game logs");
    // The macro returns from main on bad arguments and on --help, so the code below sees only
    // values that passed their checks.
    CLI11_PARSE(command, argc, argv);
    if (!settings.Facts.empty()) return tellFacts(settings.Facts);
    if (settings.Kills > 0) {
        // Only this mode insists on a folder. Exit code 2 keeps this usage error apart from a
        // failed test, which gives 1.
        if (settings.DataDir.empty()) {
            fmt::print(stderr, "--kills needs a --data-dir\n");
            return 2;
        }
        return kill(settings);
    }
    return soak(settings);
}
