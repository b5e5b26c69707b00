#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

/// The English name for a two-letter code, from the table that comes with the system's time zones.
std::optional<std::string> FindRegionName(std::string_view code);

}  // namespace zorvane
