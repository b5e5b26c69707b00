#pragma once

#include <functional>

#include "bake/art/Drawing.h"

namespace zorvane::bake {

using ReadFile = std::function<std::string(const std::string& file)>;

/// Fills in each family's template once for every combination of the rows of its tables.
/// assets/art/README.md describes the format.
std::vector<Drawing> ExpandFamilies(const std::string& json, const ReadFile& readFile);

}  // namespace zorvane::bake
