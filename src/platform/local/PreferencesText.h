#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zorvane {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The text of a preferences file: a heading, a `type key=value` line for each entry, and a closing line
/// that shows the file to be whole. Awkward bytes are written as `%` and two hexadecimal digits.
std::string FormatPreferences(const PreferenceValues& values);

/// Nothing when the text is damaged anywhere.
std::optional<PreferenceValues> ParsePreferences(std::string_view text);

}  // namespace zorvane
