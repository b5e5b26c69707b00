/*
 * Answers questions about the device from its platform interfaces, with a fallback where there is
 * no country code.
 */
#include "ops/NativeHelper.h"

#include "platform/Ads.h"
#include "platform/Display.h"
#include "platform/Platform.h"
#include "platform/Relay.h"

namespace zorvane::NativeHelper {

std::string GetCountryCode(const Device& device) {
    const std::string& code = device.Facts().CountryCode;
    return code.empty() ? "US" : code;
}

std::optional<std::string> GetCountry(const Device& device) {
    // Goes through the fallback, so a missing code is looked up as "US".
    return device.RegionName(GetCountryCode(device));
}

float GetDeviceNativeScale(const Platform& platform) {
    return platform.providers.ads.DeviceScale();
}

float GetDeviceScreenSizeHorizontal(const Platform& platform) {
    return static_cast<float>(platform.display.Size().x);
}

float GetDeviceScreenSizeVertical(const Platform& platform) {
    return static_cast<float>(platform.display.Size().y);
}

// The caller must keep `answer` alive until the routine ends, as the callback writes to it by
// reference. The flag lives in the routine's own frame, which the waiting loop holds open.
Routine FetchAdvertisingId(Platform& platform, AdvertisingId& answer) {
    bool answered = false;
    const Relay relay(platform.mainQueue);
    platform.device.RequestAdvertisingId(relay.To([&](const AdvertisingId& id) {
        answer = id;
        answered = true;
    }));
    while (!answered) co_await NextFrame();
}

}  // namespace zorvane::NativeHelper
