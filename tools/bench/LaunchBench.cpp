#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace zorvane {
namespace {

struct Run {
    double Seconds = 0;
    double PeakMegabytes = 0;
};

std::filesystem::path besideThisProgram(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

/// Starts `arguments` as a process of its own, with no display, and waits until it has presented its first
/// frame and gone. False when it could not start or did not end well.
bool runOnce(const std::vector<std::string>& arguments, Run& run) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // An audio device that plays to nowhere, so that both open one on any machine.
    std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        if (!text.starts_with("SDL_VIDEODRIVER=") && !text.starts_with("SDL_AUDIODRIVER="))
            variables.emplace_back(text);
    }
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (failed) return false;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return false;
    run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Each iteration starts the game, on a fresh data folder, with the window of a phone, and lets it quit
/// after its first frame; then a bare window with a GL context and an audio device that does as little.
/// Both times run from the start of the process to its end, so they include going away again.
void Launch(benchmark::State& state) {
    const std::string game = besideThisProgram("zorvane");
    const std::string bare = besideThisProgram("zorvane-bare");
    std::vector<double> gameSeconds, bareSeconds, gameMegabytes, bareMegabytes;
    while (state.KeepRunning()) {
        const TempDir dataDir;
        Run run;
        if (!runOnce({game, "--data-dir", dataDir.Path(), "--size", "540x960", "--frames", "1"}, run))
            return state.SkipWithError("the game did not start and quit");
        gameSeconds.push_back(run.Seconds);
        gameMegabytes.push_back(run.PeakMegabytes);
        if (!runOnce({bare}, run)) return state.SkipWithError("the bare window did not start and quit");
        bareSeconds.push_back(run.Seconds);
        bareMegabytes.push_back(run.PeakMegabytes);
    }
    state.counters["game_ms"] = median(gameSeconds) * 1000;
    state.counters["bare_ms"] = median(bareSeconds) * 1000;
    state.counters["times_bare"] = median(gameSeconds) / median(bareSeconds);
    state.counters["game_peak_mb"] = median(gameMegabytes);
    state.counters["bare_peak_mb"] = median(bareMegabytes);
    state.counters["more_mb"] = median(gameMegabytes) - median(bareMegabytes);
}
BENCHMARK(Launch)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvane
