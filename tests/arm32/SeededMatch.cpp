// Plays the driver's commands from standard input on the headless game, with no web, and prints each answer.
// The same seed and commands must end in the same state on every processor the game ships for.
#include <charconv>
#include <iostream>

#include "driver/Console.h"
#include "driver/Harness.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) try {
    using namespace zorvane;
    std::uint64_t seed = 0;
    const std::string_view seedText = argc == 3 ? argv[2] : "";
    const auto [end, error] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    if (argc != 3 || error != std::errc() || end != seedText.data() + seedText.size()) {
        std::cerr << "Usage: zorvane-seeded-match DATA_DIR SEED < commands\n";
        return 2;
    }
    // A player who has accepted the notice and finished the lessons, so that the match starts at once.
    Harness game({.Platform = {.DataDir = argv[1]},
                  .Game = {.Seed = seed},
                  .Prefs = {{"KEY_PRIVACY_POLICY", 1}, {"KEY_COMPLETED_TUTORIAL", 2047}}});
    Console console(game);
    for (std::string line; !console.IsDone();) {
        std::cout << console.Run(std::getline(std::cin, line) ? line : "quit") << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    zorvane::Log::Error("{}", error.what());
    return 1;
}
