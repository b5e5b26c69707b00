/*
 * Cuts the text into lines and the lines into fields as views of the caller's buffer, and copies
 * characters only when a field is cleaned. Read then matches fields to header names by position
 * and stores each as the narrowest type that fits.
 */
#include "shell/dormant/CSVReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Parse.h"

namespace zorvane {
namespace {

/// Lines end at CR LF, LF CR, LF or CR, as `LINE_SPLIT_RE` says, the first of these that fits winning.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        const char pair = c == '\n' ? '\r' : '\n';
        // Two different break characters in a row make one break, two equal ones make two: CR LF
        // ends one line, LF LF ends a line and adds an empty one.
        if (i + 1 < text.size() && text[i + 1] == pair) ++i;
        start = i + 1;
    }
    // Text that ends in a break leaves an empty last line here, which Read skips.
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(CSVReader::SPLIT_RE, start)) != std::string_view::npos;) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + CSVReader::SPLIT_RE.size();
    }
    // The rest after the last comma is a field even when empty, so "a,,b" gives three fields and
    // "a," gives two.
    fields.push_back(line.substr(start));
    return fields;
}

std::string cleaned(std::string_view field) {
    const std::size_t first = field.find_first_not_of(CSVReader::TRIM_CHARS);
    if (first == std::string_view::npos) return {};
    field = field.substr(first, field.find_last_not_of(CSVReader::TRIM_CHARS) - first + 1);
    std::string text;
    for (const char c : field) {
        // Every backslash goes, but quotes inside the field stay: "a\"b" in its outer quotes
        // becomes a"b.
        if (c != '\\') text += c;
    }
    return text;
}

CSVReader::Value valueOf(std::string text) {
    // Whole numbers are tried first, so 7 is an int and 7.5 a float. One too large for int falls
    // through to the float test.
    if (const auto whole = ParseInteger(text);
        whole && *whole >= std::numeric_limits<int>::min() && *whole <= std::numeric_limits<int>::max()) {
        return static_cast<int>(*whole);
    }
    // The range is checked before the cast because converting a double beyond float's range is
    // undefined. Infinity and NaN fail the comparison and stay text.
    if (const auto real = ParseReal(text); real && std::abs(*real) <= std::numeric_limits<float>::max()) {
        return static_cast<float>(*real);
    }
    return text;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view text) {
    const std::vector<std::string_view> lines = splitLines(text);
    std::vector<Row> rows;
    if (lines.size() <= 1) return rows;

    const std::vector<std::string_view> header = splitFields(lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = splitFields(lines[i]);
        // The test is on the raw field, so a first field that is just a pair of quotes keeps its
        // row.
        if (fields.empty() || fields.front().empty()) continue;
        Row& row = rows.emplace_back();
        // Fields beyond the header are dropped, and a short line simply lacks the missing columns.
        // If two columns share a name, the later one wins.
        for (std::size_t j = 0; j < std::min(header.size(), fields.size()); ++j) {
            row.insert_or_assign(std::string(header[j]), valueOf(cleaned(fields[j])));
        }
    }
    return rows;
}

}  // namespace zorvane
