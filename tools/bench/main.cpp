/*
 * Runs the registered benchmarks while letting only errors from the game's log through, and exits
 * with 1 if an argument is not recognised.
 */
#include <benchmark/benchmark.h>

#include <iostream>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    using namespace zorvane;
    const Log::Redirect errorsOnly([](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) std::cerr << text << '\n';
    });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
