#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

/// Lenient readings of loosely typed values.
namespace zorvane::MathfExtensions {

using Value = nlohmann::ordered_json;

/// A text as it stands, "True" or "False", a number's digits, or nothing.
std::string textOf(const Value& value);

/// Takes blanks, a sign at either end, parentheses for minus, "¤", thousands separators, a decimal point and
/// an exponent. 0 unless `raw` is a text that comes to a whole 32-bit number.
int parseInt(const Value& raw);
/// "yes", "true", "y" or "1", in either case.
bool parseBool(const Value& unknownType);

}  // namespace zorvane::MathfExtensions
