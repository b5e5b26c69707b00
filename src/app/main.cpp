/*
 * Reads the command line into the options of the window and the game, then runs the game on the
 * desktop platform until it ends. An exception that gets this far is logged and turned into exit
 * code 1.
 */
#include <CLI/CLI.hpp>

#include <random>

#include "app/App.h"
#include "app/SizeOption.h"
#include "engine/base/Log.h"
#include "platform/desktop/DesktopPlatform.h"

int main(int argc, char** argv) try {
    using namespace zorvane;
    DesktopPlatform::Options window;
    App::Options game{.Seed = std::random_device()(), .PrepareGlyphs = true};

    CLI::App command("Zorvane: slide the jellies, fill the rows.", "zorvane");
    command.add_option("--data-dir", window.DataDir, "Where progress and settings are kept")
        ->type_name("DIR");
    command.add_option("--config", game.ConfigPath, "Settings to use in place of app_configs.ini")
        ->type_name("FILE");
    AddSizeOption(command, [&](Int2 size) { window.Size = size; });
    command.add_option("--frames", window.Frames, "Quit after this many frames")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    // Returns from main on a bad option, such as --frames 0, and also after --help, so neither
    // opens a window.
    CLI11_PARSE(command, argc, argv);

    // Declared before the app, which uses it and is therefore destroyed first.
    DesktopPlatform platform(window);
    App app(platform.Get(), game);
    platform.Run(app);
    return 0;
} catch (const std::exception& error) {
    zorvane::Log::Error("{}", error.what());
    return 1;
}
