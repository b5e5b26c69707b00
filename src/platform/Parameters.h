#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zorvane {

using ParameterValue = std::variant<std::string, std::int64_t, double, bool>;
/// Named values that go to a service, in the order in which they were given.
using Parameters = std::vector<std::pair<std::string, ParameterValue>>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;

/// A truth value reads "True" or "False".
std::string TextOf(const ParameterValue& value);
TextParameters TextsOf(const Parameters& parameters);

}  // namespace zorvane
