/*
 * Tries the printable types in turn: 7 gives "7", a sprite gives empty text.
 */
#include "screens/stack/SceneInfo.h"

namespace zorvane {

std::string TextOf(const InfoValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    return {};
}

}  // namespace zorvane
