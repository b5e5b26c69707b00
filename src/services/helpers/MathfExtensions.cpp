/*
 * Turns loosely typed JSON values into text, whole numbers and booleans. The number parser works
 * from left to right: each helper cuts what it recognises off the front of a shared view, and what
 * is left at the end must form a known sign pattern. Failures travel as empty optionals until
 * `parseInt` makes them 0.
 */
#include "services/helpers/MathfExtensions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>

namespace zorvane::MathfExtensions {
namespace {

constexpr std::string_view decimalDigits = "0123456789";

bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view takeAny(std::string_view& text, std::string_view characters) {
    // When all characters match, the search gives `npos` and `substr` takes the whole text.
    const std::string_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

/// All of `text`, or nothing.
std::optional<int> toInt(std::string_view text) {
    int value = 0;
    // `from_chars` accepts a minus but no plus, and reports an error for empty text or a value
    // outside int.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The sign that is written around a number, or nothing when anything else is.
std::optional<std::string> signOf(std::string_view before, std::string_view after) {
    constexpr std::string_view currency = "¤";
    // "#" stands for the number. A plus maps to no sign, since `toInt` would refuse it; "-5-"
    // matches no form and is rejected.
    constexpr std::pair<std::string_view, std::string_view> forms[] = {
        {"#", ""}, {"+#", ""}, {"#+", ""}, {"-#", "-"}, {"#-", "-"}, {"(#)", "-"}};
    std::string form = std::string(before) + '#' + std::string(after);
    std::erase_if(form, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    // Removed by its size, as it takes more than one byte in UTF-8. A second one stays and makes
    // the match fail.
    if (const auto at = form.find(currency); at != std::string::npos) form.erase(at, currency.size());
    for (const auto& [known, sign] : forms) {
        if (form == known) return std::string(sign);
    }
    return std::nullopt;
}

std::optional<int> takeExponent(std::string_view& text) {
    // No exponent counts as 0, but an "e" without digits after it makes the whole number fail.
    if (!take(text, "e") && !take(text, "E")) return 0;
    const bool negative = !take(text, "+") && take(text, "-");
    const auto size = toInt(takeAny(text, decimalDigits));
    return size && negative ? -*size : size;
}

std::optional<int> parseNumber(std::string_view text) {
    const std::string_view before = text.substr(0, text.find_first_of(".0123456789"));
    text.remove_prefix(before.size());
    std::string digits(takeAny(text, ",0123456789"));
    std::erase(digits, ',');
    const std::string_view fraction = take(text, ".") ? takeAny(text, decimalDigits) : "";
    digits += fraction;
    const auto exponent = takeExponent(text);
    const auto sign = signOf(before, text);
    if (!exponent || !sign) return std::nullopt;

    // The decimal point moves to the end of the digits, which only zeros may make room for.
    std::int64_t zeros = std::int64_t{*exponent} - std::ssize(fraction);
    // "(1,250.00)" has digits "125000" and a fraction of two, so zeros is -2; two zeros are
    // dropped and -1250 results. "1.5" has no zero to drop and fails, while "1.5e1" gives 15.
    for (; zeros < 0 && digits.ends_with('0'); ++zeros) digits.pop_back();
    // The upper bound also keeps a huge exponent from appending a huge run of zeros.
    if (zeros < 0 || zeros > std::numeric_limits<int>::digits10) return std::nullopt;
    // The sign is joined before the conversion, because the digits of -2147483648 alone would
    // overflow.
    return toInt(*sign + digits.append(static_cast<std::size_t>(zeros), '0'));
}

}  // namespace

std::string textOf(const Value& value) {
    if (value.is_string()) return value;
    if (value.is_boolean()) return value ? "True" : "False";
    return value.is_number() ? value.dump() : "";
}

int parseInt(const Value& raw) {
    // A JSON number gives 0 here; callers turn it into text first.
    return raw.is_string() ? parseNumber(textOf(raw)).value_or(0) : 0;
}

// The number 1 is true through its text "1", but 1.0 becomes "1.0" and is false.
bool parseBool(const Value& unknownType) {
    std::string text = textOf(unknownType);
    // The cast to unsigned matters: `tolower` is undefined for negative values other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text == "yes" || text == "true" || text == "y" || text == "1";
}

}  // namespace zorvane::MathfExtensions
