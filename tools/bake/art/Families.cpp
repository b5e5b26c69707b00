/*
 * Turns family descriptions in JSON into drawings by filling the placeholders of SVG templates.
 * The tables of a family are multiplied into rows, one for each member, and each row supplies the
 * values for its name and its template. A value may hold placeholders itself, so filling is
 * recursive; a key that the row lacks may be a measure, worked out from the row's shape.
 */
#include "bake/art/Families.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>
#include <stdexcept>

#include "bake/art/Shape.h"

namespace zorvane::bake {
namespace {

using Row = std::map<std::string, std::string>;
using Table = std::vector<Row>;

/// No honest value nests this deep, so it must refer to itself.
constexpr int MaxNesting = 16;

template <class T>
T argument(std::istream& words) {
    T value;
    // Covers a missing word as well as one of the wrong type, such as letters where a number is
    // due.
    if (!(words >> value)) throw std::runtime_error("a placeholder lacks an argument");
    return value;
}

std::string stamp(const std::string& id, const std::vector<glm::ivec2>& places) {
    std::string svg;
    for (const glm::ivec2 at : places)
        svg += fmt::format(R"(<use href="#{}" x="{}" y="{}"/>)", id, at.x, at.y);
    return svg;
}

using Measure = std::string (*)(const Shape&, std::istream& words);

// Each measure reads its arguments from the words after its key. For a shape three cells wide,
// {width 64} becomes 192.
const std::map<std::string, Measure> Measures = {
    {"width", [](auto& shape, auto& words) { return std::to_string(shape.Size().x * argument<int>(words)); }},
    {"height",
     [](auto& shape, auto& words) { return std::to_string(shape.Size().y * argument<int>(words)); }},
    {"blocks", [](auto& shape, auto& words) { return stamp(argument<std::string>(words), shape.Blocks()); }},
    {"lit", [](auto& shape, auto& words) { return stamp(argument<std::string>(words), shape.LitBlocks()); }},
    {"outline",
     [](auto& shape, auto& words) {
         // Read in a statement of its own, because C++ does not fix the order in which the
         // arguments of a call are evaluated and the inset comes first in the text.
         const int inset = argument<int>(words);
         return shape.Outline(inset, argument<int>(words));
     }},
};

// Declared ahead because this and valueOf call each other.
std::string fill(std::string text, const Row& row, int nesting = 0);

std::string valueOf(const std::string& placeholder, const Row& row, int nesting) {
    // With a = "{b}" and b = "{a}" each step goes one level deeper, until this stops it before the
    // stack runs out.
    if (nesting > MaxNesting) throw std::runtime_error(fmt::format("{{{}}} refers to itself", placeholder));
    std::istringstream words(placeholder);
    const auto key = argument<std::string>(words);
    // The row is asked first, so a column hides a measure of the same name.
    if (row.contains(key)) return fill(row.at(key), row, nesting + 1);
    // The shape is looked up like any other placeholder, so a row can build it from its other
    // columns.
    if (Measures.contains(key)) return Measures.at(key)(Shape(valueOf("shape", row, nesting + 1)), words);
    throw std::runtime_error(fmt::format("nothing gives {{{}}} a value", key));
}

std::string fill(std::string text, const Row& row, int nesting) {
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) throw std::runtime_error("a placeholder is never closed");
        // The value may be longer or shorter than the placeholder, so the search goes on from
        // where the value begins and not from the old closing brace.
        text.replace(open, close - open + 1, valueOf(text.substr(open + 1, close - open - 1), row, nesting));
    }
    return text;
}

/// Every row of `first` joined with every row of `second`, whose values win.
Table combine(const Table& first, const Table& second) {
    Table joined;
    for (const Row& earlier : first) {
        // Insert leaves keys that are already there alone, which is why the later row is copied
        // first: {a: 1, b: 2} joined with {b: 3} gives {a: 1, b: 3}.
        for (const Row& later : second) joined.emplace_back(later).insert(earlier.begin(), earlier.end());
    }
    return joined;
}

Table membersOf(const nlohmann::json& family, const nlohmann::json& tables) {
    // Starts with one empty row, as joining with no rows would give none. A family with an empty
    // list thus has one member, and tables of 2 and 3 rows give 6.
    Table members(1);
    for (const auto& table : family.at("for")) {
        // A string names a shared table, while an object is a single row written in place.
        members = combine(members, table.is_string() ? tables.at(table.get<std::string>()).get<Table>()
                                                     : Table{table.get<Row>()});
    }
    return members;
}

}  // namespace

std::vector<Drawing> ExpandFamilies(const std::string& json, const ReadFile& readFile) {
    std::vector<Drawing> drawings;
    std::string origin = "families.json";
    try {
        const auto root = nlohmann::json::parse(json);
        for (const auto& family : root.at("families")) {
            const auto name = family.at("name").get<std::string>();
            const auto file = fmt::format("templates/{}.svg", family.at("template").get<std::string>());
            // Set before the template is read, so that a missing file and a bad placeholder are
            // both reported with the template and the family that uses it.
            origin = fmt::format("{} (for \"{}\" in families.json)", file, name);
            const std::string svg = readFile(file);
            for (const Row& member : membersOf(family, root.at("tables"))) {
                drawings.push_back({fill(name, member), origin, fill(svg, member)});
            }
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", origin, error.what()));
    }
    return drawings;
}

}  // namespace zorvane::bake
