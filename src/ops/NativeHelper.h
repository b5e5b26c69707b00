#pragma once

#include <string>

#include "engine/routines/Routine.h"
#include "platform/Device.h"

namespace zorvane {

struct Platform;

/// The operations library's view of the device. The hooks that only an iPhone has give fixed answers.
namespace NativeHelper {

/// "US" when the locale names no country.
std::string GetCountryCode(const Device& device);
/// Its English name; nothing for a code that is not known.
std::optional<std::string> GetCountry(const Device& device);
float GetDeviceNativeScale(const Platform& platform);
float GetDeviceScreenSizeHorizontal(const Platform& platform);
float GetDeviceScreenSizeVertical(const Platform& platform);

/// Asks the device, and waits for its answer.
Routine FetchAdvertisingId(Platform& platform, AdvertisingId& answer);

constexpr std::string_view getIDFA() {
    return {};
}
constexpr std::string_view getIDFV() {
    return {};
}

constexpr void CheckSoundSwitchStatus() {}
constexpr bool IsCheckingSoundSwitch() {
    return false;
}
constexpr bool IsMuted() {
    return false;
}

constexpr void InitAdClosedObserver() {}
constexpr void StartPlayingFullscreenAd() {}
constexpr void FullScreenAdClosed() {}
constexpr bool IsFullScreenAdNativeClosed() {
    return false;
}

}  // namespace NativeHelper
}  // namespace zorvane
