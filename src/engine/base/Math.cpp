/*
 * Reads a colour from hex text, giving nothing unless every character after the # is a hex digit.
 */
#include "engine/base/Math.h"

#include <charconv>

namespace zorvane {

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    // Nine characters carry alpha in the low byte: "#FF000080" gives red with alpha 128/255.
    return text.size() == 7 ? Color::Rgb(hex) : Color::Rgb(hex >> 8, static_cast<float>(hex & 0xFF) / 255);
}

}  // namespace zorvane
