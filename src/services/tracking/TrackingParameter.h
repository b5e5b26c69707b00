#pragma once

#include <string>
#include <variant>

namespace zorvane {

/// A named value that goes with `ServiceEvents::TrackEvent`.
struct TrackingParameter {
    enum class TType { INT, STRING, FLOAT };

    std::string ID;
    std::variant<int, std::string, float> Value;

    TType Type() const { return static_cast<TType>(Value.index()); }
    std::string GetValueAsString() const;
};

}  // namespace zorvane
