#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace zorvane {

/// Characters with their markup resolved.
struct RichText {
    struct Character {
        char32_t Code = 0;
        std::optional<Color> Ink;
        bool Underlined = false;
        int Link = -1;  ///< An index into `Links`.
    };

    std::vector<Character> Characters;
    std::vector<std::string> Links;

    /// Knows <color=#RRGGBB>, <u> and <link="address">, each with its closing tag. Anything else is text.
    static RichText Parse(std::string_view markup);
    static RichText Literal(std::string_view text);

    std::string Plain() const;
};

}  // namespace zorvane
