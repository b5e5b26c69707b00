#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

/// What the second attribution service knows about the install.
struct AttributionConversionData {
    bool is_first_launch = false;
    std::string af_status;
    std::string media_source;

    /// Nothing unless `json` is an object. A member of the wrong type counts as missing.
    static std::optional<AttributionConversionData> Parse(std::string_view json);
};

}  // namespace zorvane
