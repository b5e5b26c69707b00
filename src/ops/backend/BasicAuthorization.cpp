/*
 * Builds the Base64 token for HTTP's basic scheme from a user name and a password, and blanks both
 * the token and the password out of texts bound for the log.
 */
#include "ops/backend/BasicAuthorization.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace zorvane {
namespace {

constexpr std::size_t MaxLoggedBytes = 1000;

// Each character becomes one byte: U+00E9 gives 0xE9, and not its two UTF-8 bytes.
std::string toLatin1(std::string_view text) {
    std::string bytes;
    for (const char32_t character : DecodeUtf8(text))
        bytes += character <= 0xFF ? static_cast<char>(character) : '?';
    return bytes;
}

std::string toBase64(std::string_view bytes) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < group.size(); ++i)
            bits |= static_cast<unsigned char>(group[i]) << (16 - 8 * i);
        // A group of n bytes gives n + 1 digits, and padding fills the rest: "Ma" becomes "TWE=".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? digits[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

}  // namespace

BasicAuthorization::BasicAuthorization(std::string_view userName, std::string_view password)
    : password_(password), token_(toBase64(toLatin1(userName) + ':' + toLatin1(password))) {}

std::string BasicAuthorization::Redact(std::string text) const {
    // The token goes first: if the password occurred within it, masking that part would keep the
    // token from being found.
    for (const std::string_view secret : {std::string_view(token_), std::string_view(password_)}) {
        // An empty secret would be found at the same place forever, and the loop below would not
        // end.
        if (secret.empty()) continue;
        for (auto at = text.find(secret); at != text.npos; at = text.find(secret, at + secret.size())) {
            text.replace(at, secret.size(), secret.size(), '*');
        }
    }
    // Cut only after masking, or a secret lying across the limit would no longer match and would
    // leave its beginning in the text.
    text.resize(std::min(text.size(), MaxLoggedBytes));
    return text;
}

}  // namespace zorvane
