#pragma once

#include <CLI/CLI.hpp>

#include "engine/base/Math.h"

namespace zorvane {

/// The `--size WxH` option of the game and of its tools.
inline void AddSizeOption(CLI::App& command, std::function<void(Int2)> take) {
    const auto pass = [take = std::move(take)](const std::pair<int, int>& size) {
        take({size.first, size.second});
    };
    command.add_option_function<std::pair<int, int>>("--size", pass, "The window's size in pixels")
        ->delimiter('x')
        ->check(CLI::Range(64, 8192).description(""))
        ->type_name("WxH");
}

}  // namespace zorvane
