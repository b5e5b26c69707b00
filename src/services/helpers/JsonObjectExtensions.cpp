/*
 * Reads typed values by key. The readers share one lookup that turns a missing key into JSON null,
 * and then leave the conversion to MathfExtensions.
 */
#include "services/helpers/JsonObjectExtensions.h"

#include <nlohmann/json.hpp>

#include "services/helpers/MathfExtensions.h"

namespace zorvane::JsonObjectExtensions {

const Json& parseJsonKey(const Json& jsonObj, std::string_view key) {
    // Static, because a reference to it is returned. A found value is a reference into `jsonObj`
    // and lives no longer than that.
    static const Json null;
    const auto found = jsonObj.find(std::string(key));
    return found == jsonObj.end() ? null : *found;
}

std::string parseJsonString(const Json& jsonObj, std::string_view fieldName) {
    return MathfExtensions::textOf(parseJsonKey(jsonObj, fieldName));
}

std::optional<int> parseJsonInt(const Json& jsonObj, std::string_view fieldName) {
    // Null counts as missing, while a text that is no number gives 0, so `tryParseJsonInt` does
    // not use its default for it.
    if (parseJsonKey(jsonObj, fieldName).is_null()) return std::nullopt;
    // `parseInt` reads only texts, so a JSON number 5 has to become "5" first.
    return MathfExtensions::parseInt(parseJsonString(jsonObj, fieldName));
}

int tryParseJsonInt(const Json& jsonObj, std::string_view fieldName, int defaultVal) {
    return parseJsonInt(jsonObj, fieldName).value_or(defaultVal);
}

bool parseJsonBool(const Json& jsonObj, std::string_view fieldName) {
    return MathfExtensions::parseBool(parseJsonKey(jsonObj, fieldName));
}

}  // namespace zorvane::JsonObjectExtensions
