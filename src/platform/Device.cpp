/*
 * Turns a path into a file address, percent-encoding each byte outside a short list of plain
 * characters.
 */
#include "platform/Device.h"

#include <fmt/core.h>

namespace zorvane {

std::string FileAddress(std::string_view path) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/.-_";
    std::string address = "file://";
    for (const char c : path) {
        // A space becomes %20. The cast keeps bytes above 127 from turning negative where char is
        // signed.
        address += plain.find(c) != plain.npos ? std::string(1, c)
                                               : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return address;
}

}  // namespace zorvane
