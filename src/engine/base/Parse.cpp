/*
 * Reads numbers and booleans by trimming the text first and then requiring all that is left to be
 * one value.
 */
#include "engine/base/Parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zorvane {
namespace {

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = Trimmed(text);
    // `from_chars` accepts no leading plus, so it is dropped here; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    // For blank text the search gives `npos`, which `min` cuts to the whole length. The last
    // search then gives `npos` too, and adding 1 wraps to 0, an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return parseNumber<std::int64_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    const auto number = parseNumber<double>(text);
    // `from_chars` also reads "inf" and "nan" as numbers; they are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> ParseBoolean(std::string_view text) {
    if (EqualsIgnoringCase(Trimmed(text), "true")) return true;
    if (EqualsIgnoringCase(Trimmed(text), "false")) return false;
    return std::nullopt;
}

}  // namespace zorvane
