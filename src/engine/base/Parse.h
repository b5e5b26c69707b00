#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Readings of text from outside the program. White space around a value is allowed; anything else is not.
namespace zorvane {

std::string_view Trimmed(std::string_view text);
/// Only the letters of ASCII have a case here.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::optional<std::int64_t> ParseInteger(std::string_view text);
/// With a decimal point whatever the locale, and finite.
std::optional<double> ParseReal(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBoolean(std::string_view text);

}  // namespace zorvane
