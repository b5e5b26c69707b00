#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

namespace zorvane {
namespace {

constexpr std::string_view Schemes[] = {"http://", "https://", "file://"};

bool hasKnownScheme(const std::string& address) {
    return std::ranges::any_of(Schemes, [&](std::string_view scheme) {
        return SDL_strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
    });
}

}  // namespace

void DesktopDevice::OpenLink(std::string_view address) {
    const std::string terminated(address);
    if (!hasKnownScheme(terminated)) {
        Log::Warning("Not opening \"{}\": it is neither a web nor a file address", address);
    } else if (SDL_OpenURL(terminated.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    }
}

void DesktopDevice::Share(std::string_view path) {
    Log::Info("Ready to share: {}", path);
    OpenLink(FileAddress(path.substr(0, path.rfind('/'))));
}

}  // namespace zorvane
