#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Typed reads from decoded JSON, which may be any value: only an object has keys.
namespace zorvane::JsonObjectExtensions {

using Json = nlohmann::ordered_json;

/// JSON's null when there is no such key.
const Json& parseJsonKey(const Json& jsonObj, std::string_view key);

/// Empty when missing.
std::string parseJsonString(const Json& jsonObj, std::string_view fieldName);
inline constexpr auto& tryParseJsonString = parseJsonString;

/// Nothing when missing.
std::optional<int> parseJsonInt(const Json& jsonObj, std::string_view fieldName);
int tryParseJsonInt(const Json& jsonObj, std::string_view fieldName, int defaultVal);

/// False when missing.
bool parseJsonBool(const Json& jsonObj, std::string_view fieldName);
inline constexpr auto& tryParseJsonBool = parseJsonBool;

template <class Convert>
auto convertJsonObj(const Json& jsonObj, Convert convertFunc) {
    return convertFunc(jsonObj);
}

/// The converter is given null for a missing key.
template <class Convert>
auto parseJsonObj(const Json& jsonObj, std::string_view key, Convert convertFunc) {
    return convertJsonObj(parseJsonKey(jsonObj, key), convertFunc);
}

template <class List, class Convert>
auto convertJsonObjList(const List& list, Convert convertFunc) {
    std::vector<std::invoke_result_t<Convert, const Json&>> converted;
    for (const Json& element : list) converted.push_back(convertFunc(element));
    return converted;
}

/// Nothing unless the key holds an array.
template <class Object, class Convert>
auto parseJsonObjList(const Object& jsonObj, std::string_view fieldName, Convert convertFunc) {
    const Object& list = parseJsonKey(jsonObj, fieldName);
    return list.is_array() ? std::optional(convertJsonObjList(list, convertFunc)) : std::nullopt;
}

}  // namespace zorvane::JsonObjectExtensions
