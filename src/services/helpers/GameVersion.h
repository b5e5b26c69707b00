/*
 * Fixes a version text and a build number at compile time.
 */
#pragma once

#include <string_view>

namespace zorvane::GameVersion {

inline constexpr std::string_view versionString = "1.1.2";
inline constexpr int buildNumber = 31;

}  // namespace zorvane::GameVersion
