/*
 * Gathers the SVG text of every sprite from an art folder. Members of families are expanded first,
 * then the separate SVG files are added; the whole list is sorted, checked for names used twice
 * and given the shared definitions.
 */
#include "bake/art/Drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bake/art/Families.h"

namespace zorvane::bake {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    const std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::vector<Drawing> LoadDrawings(const std::string& folder) {
    const fs::path root = folder;
    auto drawings = ExpandFamilies(readText(root / "families.json"),
                                   [&](const std::string& file) { return readText(root / file); });

    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path file = entry.path().lexically_relative(root);
        // Files directly in the root, such as shared.svg, are not sprites, and templates are drawn
        // only through their families. The folder becomes part of the name: "fx/ring.svg" is
        // "fx/ring".
        if (file.extension() != ".svg" || !file.has_parent_path() || *file.begin() == "templates") continue;
        drawings.push_back({fs::path(file).replace_extension().string(), file.string(), readText(entry)});
    }

    std::ranges::sort(drawings, {}, &Drawing::Name);
    // Sorting has put equal names side by side, so comparing neighbours finds every clash, also
    // one between a file and a family member.
    if (const auto twin = std::ranges::adjacent_find(drawings, {}, &Drawing::Name); twin != drawings.end()) {
        throw std::runtime_error(
            fmt::format("{} and {} both draw \"{}\"", twin[0].Origin, twin[1].Origin, twin->Name));
    }

    // At the end, so that line numbers in errors stay true and a drawing's own ids win.
    const std::string shared = "<defs>" + readText(root / "shared.svg") + "</defs>";
    for (Drawing& drawing : drawings) {
        // Text without a closing tag is passed on unchanged.
        if (const auto end = drawing.Svg.rfind("</svg>"); end != std::string::npos) {
            drawing.Svg.insert(end, shared);
        }
    }
    return drawings;
}

}  // namespace zorvane::bake
