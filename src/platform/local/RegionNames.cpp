/*
 * Scans the system's tab-separated table for the first line that begins with the code, and gives
 * nothing when the table cannot be opened.
 */
#include "platform/local/RegionNames.h"

#include <fstream>

namespace zorvane {

std::optional<std::string> FindRegionName(std::string_view code) {
    // The tab makes the code match as a whole, so G does not find GB.
    const std::string start = std::string(code) + '\t';
    std::ifstream table("/usr/share/zoneinfo/iso3166.tab");
    for (std::string line; std::getline(table, line);) {
        if (line.starts_with(start)) return line.substr(start.size());
    }
    return std::nullopt;
}

}  // namespace zorvane
