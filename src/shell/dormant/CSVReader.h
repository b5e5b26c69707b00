#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorvane {

/// Reads a table of comma-separated values whose first line names the columns. A field that is a whole
/// number becomes an `int`, one that is any other number a `float`, and the rest stays text.
class CSVReader {
public:
    using Value = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Value, std::less<>>;

    /// The patterns that split a line into fields, and the text into lines.
    static constexpr std::string_view SPLIT_RE = ",";
    static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
    /// Trimmed from both ends of every field.
    static constexpr std::string_view TRIM_CHARS = "\"";

    /// One map for each line below the header, in order, leaving out lines whose first field is empty.
    static std::vector<Row> Read(std::string_view text);
};

}  // namespace zorvane
