#pragma once

#include <string>
#include <vector>

namespace zorvane::bake {

/// The SVG text of one sprite.
struct Drawing {
    std::string Name;
    /// The file to blame when the text is bad.
    std::string Origin;
    std::string Svg;
};

/// Every drawing of an art folder, sorted by name: its SVG files and the members of its families, each
/// with the shared definitions put in. Throws, naming the file, on anything it cannot use.
std::vector<Drawing> LoadDrawings(const std::string& folder);

}  // namespace zorvane::bake
