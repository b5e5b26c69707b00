#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

/// A friend as the network lists them.
struct FriendStructParse {
    std::string name;
    std::string id;

    /// Every other character becomes "?".
    void ConvertNameToASCII();
};

struct GetFriendResult {
    std::vector<FriendStructParse> data;
};

struct AGift {
    std::string FromID;
};

/// An invitation, and those it went to.
struct SocialRequestResult {
    std::string request;
    std::vector<std::string> to;
};

struct DownloadLink {
    std::string Name;
    std::string Link;
};

/// Where an invited friend can get the game.
struct ServicesLink {
    std::vector<DownloadLink> Links;

    /// Empty when there is none.
    std::string GetDownloadLinkByKey(std::string_view key) const;
};

}  // namespace zorvane
