/*
 * Formats whichever type the variant holds through one generic visitor, so 5 gives "5".
 */
#include "services/tracking/TrackingParameter.h"

#include <fmt/core.h>

namespace zorvane {

std::string TrackingParameter::GetValueAsString() const {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, Value);
}

}  // namespace zorvane
