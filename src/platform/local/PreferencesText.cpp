/*
 * Converts a map of typed preferences to lines of text and back. Writing escapes keys and strings
 * so that the separators the reader looks for cannot occur inside them. Reading takes one entry at
 * a time, picks the parser by type name and gives up on the whole text at the first fault. One
 * table serves both directions, tying each type name to its parser and, by position, to a variant
 * alternative.
 */
#include "platform/local/PreferencesText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace zorvane {
namespace {

constexpr std::string_view Heading = "zorvane preferences 1\n";
constexpr std::string_view Closing = "end\n";

// Bytes above 126 fail whether char is signed or not. A space may stay plain even in a key,
// because the type name ends at the first space of the line.
bool isPlain(char c) {
    return c >= ' ' && c <= '~' && c != '%' && c != '=';
}

std::string toText(const std::string& bytes) {
    std::string text;
    for (const char c : bytes) {
        if (isPlain(c)) {
            text += c;
        } else {
            // The cast keeps a signed char from being formatted as a negative number: byte 0xE9
            // becomes %E9, and a line break %0A.
            text += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return text;
}

template <class Number>
std::string toText(Number number) {
    // For a float this is the shortest text that reads back as the same value.
    return fmt::format("{}", number);
}

template <class Number, class... Base>
std::optional<Number> parseNumber(std::string_view text, Base... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base...);
    // from_chars succeeds even when it stops early, so the end is checked too: 12x is refused, not
    // read as 12.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return number;
}

std::optional<std::string> parseString(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        if (isPlain(text[0])) {
            bytes += text[0];
            text.remove_prefix(1);
            continue;
        }
        // An escape cut short at the end of the text is refused here, and one such as %4G by
        // parseNumber, which must use up both digits.
        if (text[0] != '%' || text.size() < 3) return std::nullopt;
        const auto byte = parseNumber<unsigned char>(text.substr(1, 2), 16);
        if (!byte) return std::nullopt;
        bytes += static_cast<char>(*byte);
        text.remove_prefix(3);
    }
    return bytes;
}

struct ValueType {
    std::string_view Name;
    std::optional<PreferenceValue> (*Parse)(std::string_view);
};

// Wraps the parsers' different result types in one signature, so that they fit the table; an empty
// result stays empty.
template <auto Parse>
std::optional<PreferenceValue> parseValue(std::string_view text) {
    return Parse(text);
}

/// In the order of `PreferenceValue`'s alternatives.
constexpr ValueType ValueTypes[] = {
    {"int", parseValue<parseNumber<int>>},
    {"float", parseValue<parseNumber<float>>},
    {"string", parseValue<parseString>},
};

/// Takes from `text` everything up to and including `separator`, and answers with what came before it.
std::optional<std::string_view> takeField(std::string_view& text, char separator) {
    const auto end = text.find(separator);
    if (end == std::string_view::npos) return std::nullopt;
    const auto field = text.substr(0, end);
    text.remove_prefix(end + 1);
    return field;
}

bool takeEntry(std::string_view& text, PreferenceValues& values) {
    const auto typeName = takeField(text, ' ');
    const auto keyText = takeField(text, '=');
    const auto valueText = takeField(text, '\n');
    if (!typeName || !keyText || !valueText) return false;

    const auto* type = std::ranges::find(ValueTypes, *typeName, &ValueType::Name);
    if (type == std::end(ValueTypes)) return false;

    auto key = parseString(*keyText);
    auto value = type->Parse(*valueText);
    // A key that is already present makes emplace report false, so a duplicate counts as damage.
    return key && value && values.emplace(std::move(*key), std::move(*value)).second;
}

}  // namespace

std::string FormatPreferences(const PreferenceValues& values) {
    std::string text(Heading);
    for (const auto& [key, value] : values) {
        // Strings choose the escaping overload, numbers the template.
        const std::string valueText = std::visit([](const auto& held) { return toText(held); }, value);
        text += fmt::format("{} {}={}\n", ValueTypes[value.index()].Name, toText(key), valueText);
    }
    return text.append(Closing);
}

std::optional<PreferenceValues> ParsePreferences(std::string_view text) {
    if (!text.starts_with(Heading)) return std::nullopt;
    text.remove_prefix(Heading.size());

    PreferenceValues values;
    // The rest must equal the closing line exactly. A shortened text runs out of fields, and
    // anything after the closing line becomes part of an unknown type name, so both fail in
    // takeEntry.
    while (text != Closing) {
        if (!takeEntry(text, values)) return std::nullopt;
    }
    return values;
}

}  // namespace zorvane
