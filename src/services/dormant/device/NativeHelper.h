#pragma once

#include <string>
#include <string_view>

#include "services/device/NativeHelper.h"

/// The device queries that nothing in the game asks, answered as this platform does.
namespace zorvane::Util::NativeHelper {

inline constexpr std::string_view NotOnThisSystem = "This function should not run on non iOS devices";

constexpr bool HasNotification() {
    return true;
}
constexpr bool HasInstalledSocialApp() {
    return false;
}
constexpr bool HasInstalledBramfell() {
    return false;
}
inline std::string GetCountryCode() {
    return "Unknown";
}
inline std::string GetCountry() {
    return "Unknown";
}
inline std::string GetIDFA() {
    return std::string(NotOnThisSystem);
}
inline std::string GetIDFV() {
    return std::string(NotOnThisSystem);
}
inline void ShowMessage(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/) {}
inline void Authenticate() {}
/// Nothing is kept: there is no key chain here.
inline bool StoreKeyToChain(std::string_view /*key*/, std::string_view /*value*/) {
    return true;
}
inline std::string ObtainKeyFromChain(std::string_view /*key*/, std::string_view fallback) {
    return std::string(fallback);
}

/// The last text shown.
const std::string& ToastString();
/// A short note over the game; here it goes to the log.
void ShowToast(std::string_view message);

}  // namespace zorvane::Util::NativeHelper
