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

    static constexpr char FieldSeparator = ',';
    static constexpr char TrimChar = '"';

    /// One map for each line below the header, in order, leaving out lines whose first field is empty.
    static std::vector<Row> Read(std::string_view text);
};

}  // namespace zorvane
