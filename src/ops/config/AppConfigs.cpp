/*
 * Parses INI text into sections of named values and reads them back as typed settings. Load
 * consumes its text line by line through takeLine and stores each value as raw text with its full
 * name. That text is converted only when a typed reading is asked for, so a malformed number
 * throws from the reading and not from Load.
 */
#include "ops/config/AppConfigs.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Parse.h"

namespace zorvane {
namespace {

constexpr std::string_view Blanks = " \t";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string nameOf(std::string_view key, std::string_view section) {
    return fmt::format("[{}] {}", section, key);
}

// The name and the kind complete one sentence, as in "[Ads] Delay is not a whole number".
template <class Value>
Value require(std::optional<Value> reading, std::string_view name, std::string_view kind) {
    if (!reading) throw ConfigError(fmt::format("{} is not {}", name, kind));
    return *reading;
}

/// Cuts off the text up to the first of `ends`, and drops that end too.
std::string_view takeUntil(std::string_view& text, std::string_view ends) {
    const std::string_view taken = text.substr(0, text.find_first_of(ends));
    text.remove_prefix(taken.size());
    // A CR LF pair counts as one end; dropped singly, it would add an empty line and upset the
    // line numbers in Load's errors.
    if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    return taken;
}

std::string_view takeLine(std::string_view& text) {
    const std::string_view line = takeUntil(text, "\r\n");
    const auto isBlank = [](char c) { return Blanks.find(c) != Blanks.npos; };
    return !line.empty() && (isBlank(line.front()) || isBlank(line.back())) ? Trimmed(line) : line;
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    return require(ParseBoolean(text_), name_, "true or false");
}

double ConfigValue::DoubleValue() const {
    return require(ParseReal(text_), name_, "a number");
}

std::int64_t ConfigValue::LongValue() const {
    return require(ParseInteger(text_), name_, "a whole number");
}

std::vector<std::string> ConfigValue::ListValue() const {
    std::vector<std::string> entries;
    // Entries are not trimmed, and inner empty ones are kept: "a;;b;" gives "a", "" and "b", as
    // nothing is left after the last semicolon.
    for (std::string_view rest = text_; !rest.empty();) entries.emplace_back(takeUntil(rest, ";"));
    return entries;
}

void AppConfigs::Load(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    // Stays unset until the first header, which tells a missing section from the one that "[]"
    // names.
    std::optional<std::string_view> section;
    for (int number = 1; !text.empty(); ++number) {
        const auto fail = [&](std::string_view reason) {
            Log::Error("Parse configs failed at line {}. {}", number, reason);
            // Sections from earlier calls go too.
            sections_.clear();
        };
        const std::string_view line = takeLine(text);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // A lone "[" fails here, so at least two characters remain to be cut off below.
            if (line.back() != ']') return fail("Expect ']'!");
            section = line.substr(1, line.size() - 2);
            addSection(*section);
            continue;
        }
        if (!section) return fail("Section not found!");
        const std::size_t equals = line.find('=');
        if (equals == line.npos || equals == 0) return fail("Key and value not found!");
        // For "volume = 5", equals is 7: the key ends with index 5 and the value starts at index
        // 9. With nothing after the sign, min turns npos into the line's size and the value is
        // empty.
        addValue(*section, line.substr(0, line.find_last_not_of(Blanks, equals - 1) + 1),
                 line.substr(std::min(line.find_first_not_of(Blanks, equals + 1), line.size())));
    }
}

void AppConfigs::LoadFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw ConfigError(fmt::format("Cannot read {}", path));
    std::ostringstream text;
    text << file.rdbuf();
    Load(text.str());
}

void AppConfigs::addSection(std::string_view name) {
    if (!sections_.try_emplace(std::string(name)).second)
        throw ConfigError(fmt::format("[{}] appears twice", name));
}

// The section must already be in the map, since the result of its lookup is used unchecked; Load
// adds it on reading the header.
void AppConfigs::addValue(std::string_view section, std::string_view key, std::string_view text) {
    const std::string name = nameOf(key, section);
    if (!sections_.find(section)->second.try_emplace(std::string(key), name, text).second) {
        throw ConfigError(name + " appears twice");
    }
}

// Insertions do not move map nodes, so the pointer holds until a failed Load clears the sections.
const ConfigValue* AppConfigs::find(std::string_view key, std::string_view section) const {
    const auto values = sections_.find(section);
    if (values == sections_.end()) return nullptr;
    const auto value = values->second.find(key);
    return value == values->second.end() ? nullptr : &value->second;
}

const ConfigValue& AppConfigs::GetValue(std::string_view key, std::string_view section) const {
    if (const ConfigValue* value = find(key, section)) return *value;
    throw ConfigError(nameOf(key, section) + " is missing");
}

std::string AppConfigs::GetOptionalText(std::string_view key, std::string_view section) const {
    const ConfigValue* value = find(key, section);
    return value ? value->StringValue() : "";
}

}  // namespace zorvane
