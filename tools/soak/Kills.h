#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zorvane {

/// Plays the game in a child process, kills it at random moments and starts it again on the same folder, as
/// a phone does to an app. Nothing the files held before a kill may be damaged or lost after it.
struct Kills {
    std::uint64_t Seed = 1;
    int Count = 100;
    std::string DataDir;
    /// The longest life of a child, in milliseconds.
    int LongestLife = 400;

    /// What went wrong, with the kill that shows it, or nothing.
    std::optional<std::string> Run() const;
};

}  // namespace zorvane
