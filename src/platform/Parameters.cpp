/*
 * Turns typed parameter values into text, keeping their order and any repeated names.
 */
#include "platform/Parameters.h"

#include <fmt/core.h>

namespace zorvane {

std::string TextOf(const ParameterValue& value) {
    // Handled before the visit, because fmt would write "true" and "false" in lower case.
    if (const bool* truth = std::get_if<bool>(&value)) return *truth ? "True" : "False";
    return std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
}

TextParameters TextsOf(const Parameters& parameters) {
    TextParameters texts;
    for (const auto& [name, value] : parameters) texts.emplace_back(name, TextOf(value));
    return texts;
}

}  // namespace zorvane
