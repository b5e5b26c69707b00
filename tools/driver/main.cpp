/*
 * Reads the command line into the harness options, starts the game and then answers commands from
 * standard input until the console is done. The options must be complete before the harness is
 * built, since building it already runs the first frame. An exception that gets out of start-up or
 * a command is logged and ends the program with code 1.
 */
#include <CLI/CLI.hpp>

#include <iomanip>
#include <iostream>

#include "app/SizeOption.h"
#include "driver/Console.h"
#include "driver/Harness.h"
#include "engine/base/Log.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/OffscreenRenderer.h"

namespace zorvane {
namespace {

DateTime parseClock(const std::string& text) {
    std::tm time{};
    std::istringstream stream(text);
    stream >> std::get_time(&time, "%Y-%m-%dT%H:%M:%S");
    const DateTime parsed = MakeDateTime(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour,
                                         time.tm_min, time.tm_sec);
    // Text left after the seconds is refused, and so is a day that does not survive the
    // conversion: if 2026-02-30 comes back as a day in March, its day is no longer 30.
    if (!stream || stream.peek() != EOF || DayOfMonth(parsed) != time.tm_mday) {
        throw CLI::ValidationError("--clock", "'" + text + "' is not a time like 2026-01-06T10:00:00");
    }
    return parsed;
}

void addOptions(CLI::App& command, Harness::Options& options) {
    command.add_option("--data-dir", options.Platform.DataDir, "Where progress and settings are kept")
        ->type_name("DIR")
        ->required();
    command.add_option("--seed", options.Game.Seed, "The same seed and touches give the same match")
        ->type_name("N");
    const auto setClock = [&options](const std::string& text) { options.Platform.Start = parseClock(text); };
    command.add_option_function<std::string>("--clock", setClock, "The local time at start")
        ->type_name("2026-01-06T10:00:00");
    AddSizeOption(command, [&options](Int2 size) { options.Platform.Size = size; });
    command.add_option("--config", options.Game.ConfigPath, "Settings to use in place of app_configs.ini")
        ->type_name("FILE");
    command.add_option("--pref", options.Prefs, "A preference to store before start-up")
        ->delimiter('=')
        ->type_name("KEY=INTEGER");
}

void serve(Console console) {
    for (std::string line; !console.IsDone();) {
        // The end of the input runs as `quit`, so a closed pipe ends the game too. `std::endl`
        // flushes, so a caller waiting on a pipe gets its answer before it sends the next line.
        std::cout << console.Run(std::getline(std::cin, line) ? line : "quit") << std::endl;
    }
}

}  // namespace
}  // namespace zorvane

int main(int argc, char** argv) try {
    using namespace zorvane;
    Harness::Options options{.Platform = {.MakeHttp = MakeCurlHttp}};
    bool render = false;

    CLI::App command("Plays Zorvane without a window: a command a line in, a line of JSON out.",
                     "zorvane-drive");
    addOptions(command, options);
    command.add_flag("--render", render, "Draw off-screen with the real renderer, for screenshots");
    // Returns from `main` on a bad option or `--help`, so nothing below runs with half-read
    // options.
    CLI11_PARSE(command, argc, argv);

    // Declared before the game, and so destroyed after it, because the platform options hold a
    // bare pointer to it. It is made after parsing because it needs the chosen size.
    std::optional<OffscreenRenderer> renderer;
    if (render) options.Platform.Graphics = &renderer.emplace(options.Platform.Size);
    Harness game(options);
    serve(Console(game));
    return 0;
} catch (const std::exception& error) {
    zorvane::Log::Error("{}", error.what());
    return 1;
}
