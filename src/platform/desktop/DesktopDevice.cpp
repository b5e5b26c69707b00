/*
 * Describes a desktop machine to the game and opens links through SDL. The constructor gathers
 * model, system and country once into facts_. Share goes through OpenLink, which logs a refusal or
 * failure instead of reporting it to the caller.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "platform/local/RegionNames.h"

namespace zorvane {
namespace {

constexpr std::string_view Schemes[] = {"http://", "https://", "file://"};

bool hasKnownScheme(const std::string& address) {
    return std::ranges::any_of(Schemes, [&](std::string_view scheme) {
        return SDL_strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
    });
}

std::string localeCountry() {
    // Only the most preferred locale is asked. The list ends with an entry that has no language,
    // and a locale may lack a country; both give an empty string.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language && locales->country ? locales->country : "";
}

}  // namespace

DesktopDevice::DesktopDevice() {
    utsname system{};
    uname(&system);
    facts_.Model = fmt::format("Desktop {}", system.machine);
    facts_.OperatingSystem = fmt::format("{} {}", system.sysname, system.release);
    facts_.CountryCode = localeCountry();
}

void DesktopDevice::OpenLink(std::string_view address) {
    // SDL needs a terminating zero, which a string_view does not promise.
    const std::string terminated(address);
    if (!hasKnownScheme(terminated)) {
        Log::Warning("Not opening \"{}\": it is neither a web nor a file address", address);
    } else if (SDL_OpenURL(terminated.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    }
}

void DesktopDevice::Share(std::string_view path) {
    Log::Info("Ready to share: {}", path);
    // Opens the folder, not the file: "/a/b.png" gives "/a".
    OpenLink(FileAddress(path.substr(0, path.rfind('/'))));
}

std::optional<std::string> DesktopDevice::RegionName(std::string_view code) const {
    return FindRegionName(code);
}

bool DesktopDevice::IsOnline() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (interface->ifa_flags & IFF_UP) return true;
    }
    return false;
}

}  // namespace zorvane
