#include "engine/text/Utf8.h"

#include <utf8proc.h>

namespace zorvane {

std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string characters;
    while (!bytes.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()),
                                             std::ssize(bytes), &character);
        characters.push_back(length > 0 ? static_cast<char32_t>(character) : U'\uFFFD');
        bytes.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string bytes;
    for (const char32_t character : characters) {
        utf8proc_uint8_t buffer[4];
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), buffer);
        bytes.append(buffer, buffer + length);
    }
    return bytes;
}

}  // namespace zorvane
