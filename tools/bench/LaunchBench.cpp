#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
    double FirstFrameSeconds = 0;
    double EndSeconds = 0;
    double PeakMegabytes = 0;
};

std::filesystem::path besideThisProgram(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

/// What exec takes: pointers to the texts, and a null.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Ours, with no display, an audio device that plays to nowhere (so that both programs open one on any
/// machine), and the pipe on which to tell of the first frame.
std::vector<std::string> childEnvironment(int firstFrameDescriptor) {
    std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                       "ZORVANE_FIRST_FRAME_FD=" + std::to_string(firstFrameDescriptor)};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        if (!text.starts_with("SDL_VIDEODRIVER=") && !text.starts_with("SDL_AUDIODRIVER=") &&
            !text.starts_with("ZORVANE_FIRST_FRAME_FD=")) {
            variables.emplace_back(text);
        }
    }
    return variables;
}

/// Starts `arguments` as a process of its own and waits until it has presented its first frame, which it
/// tells through a pipe, and gone. False when it could not start, did not tell or did not end well.
bool runOnce(std::vector<std::string> arguments, Run& run) {
    int pipe[2];
    if (pipe2(pipe, 0) != 0) return false;
    fcntl(pipe[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> variables = childEnvironment(pipe[1]);
    const std::vector<char*> argv = pointersTo(arguments);
    const std::vector<char*> envp = pointersTo(variables);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    const auto since = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    close(pipe[1]);
    char told = 0;
    const bool heard = !failed && read(pipe[0], &told, 1) == 1;
    run.FirstFrameSeconds = since();
    close(pipe[0]);
    if (failed) return false;

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return false;
    run.EndSeconds = since();
    run.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    return heard && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Each iteration starts the game, on a fresh data folder, with the window of a phone, and lets it quit
/// after its first frame; then a bare window with a GL context and an audio device that does as little.
/// Times run from the start of each process to its first frame on the screen; the `_end_ms` ones go on
/// until it has gone again.
void Launch(benchmark::State& state) {
    const std::string game = besideThisProgram("zorvane");
    const std::string bare = besideThisProgram("zorvane-bare");
    std::vector<Run> games, bares;
    while (state.KeepRunning()) {
        const TempDir dataDir;
        if (!runOnce({game, "--data-dir", dataDir.Path(), "--size", "540x960", "--frames", "1"},
                     games.emplace_back())) {
            return state.SkipWithError("the game did not start, show a frame and quit");
        }
        if (!runOnce({bare}, bares.emplace_back()))
            return state.SkipWithError("the bare window did not start, show a frame and quit");
    }
    const auto middle = [](const std::vector<Run>& runs, double Run::*figure) {
        std::vector<double> values;
        for (const Run& run : runs) values.push_back(run.*figure);
        return median(values);
    };
    const double gameFirst = middle(games, &Run::FirstFrameSeconds);
    const double bareFirst = middle(bares, &Run::FirstFrameSeconds);
    state.counters["game_ms"] = gameFirst * 1000;
    state.counters["bare_ms"] = bareFirst * 1000;
    state.counters["times_bare"] = gameFirst / bareFirst;
    state.counters["game_end_ms"] = middle(games, &Run::EndSeconds) * 1000;
    state.counters["bare_end_ms"] = middle(bares, &Run::EndSeconds) * 1000;
    state.counters["game_peak_mb"] = middle(games, &Run::PeakMegabytes);
    state.counters["bare_peak_mb"] = middle(bares, &Run::PeakMegabytes);
    state.counters["more_mb"] = middle(games, &Run::PeakMegabytes) - middle(bares, &Run::PeakMegabytes);
}
BENCHMARK(Launch)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvane
