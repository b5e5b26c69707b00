#pragma once

#include <string_view>

/// The cloud client's own log: silent unless it is switched on.
namespace zorvane::Cloud::MDebug {

inline bool Enable = false;

/// Each line starts with the game's time in seconds.
void Log(std::string_view message);
void LogYellow(std::string_view message);
void LogRed(std::string_view message);

}  // namespace zorvane::Cloud::MDebug
