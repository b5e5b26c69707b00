/*
 * Makes a friend's name plain ASCII, and finds a download link by its name.
 */
#include "services/dormant/social/SocialRecords.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace zorvane {

void FriendStructParse::ConvertNameToASCII() {
    // Decoded first, so that "é" becomes one "?" and not one for each of its two bytes.
    std::u32string characters = DecodeUtf8(name);
    std::ranges::replace_if(
        characters, [](char32_t character) { return character > 0x7F; }, U'?');
    name = EncodeUtf8(characters);
}

std::string ServicesLink::GetDownloadLinkByKey(std::string_view key) const {
    const auto found = std::ranges::find(Links, key, &DownloadLink::Name);
    return found == Links.end() ? "" : found->Link;
}

}  // namespace zorvane
