/*
 * Turns JSON text about an install into a struct, and malformed text into nothing.
 */
#include "ops/analytics/AttributionConversionData.h"

#include <nlohmann/json.hpp>

namespace zorvane {

std::optional<AttributionConversionData> AttributionConversionData::Parse(std::string_view json) {
    auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions*/ false);
    if (!object.is_object()) return std::nullopt;
    const auto text = [&](const char* key) {
        // Indexing this non-const object adds a null under a missing key, which fails the type
        // test and yields an empty text.
        return object[key].is_string() ? object[key].get<std::string>() : "";
    };
    return AttributionConversionData{object["is_first_launch"] == true, text("af_status"),
                                     text("media_source")};
}

}  // namespace zorvane
