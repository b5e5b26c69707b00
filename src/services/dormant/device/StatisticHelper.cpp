/*
 * Answers device queries from the host's facts and clock, and keeps the text of the last toast.
 * The product name with its suffix also serves as the game id, and both go into one record that is
 * built once. Whatever reads facts or the clock needs the global host to exist first.
 */
#include "services/dormant/device/StatisticHelper.h"

#include "engine/base/Log.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/dormant/device/NativeHelper.h"
#include "shell/Global.h"

namespace zorvane {
namespace {

const DeviceFacts& facts() {
    return Global::Instance->Host->device.Facts();
}

std::string toastString;

}  // namespace

const std::string& Util::NativeHelper::ToastString() {
    return toastString;
}

void Util::NativeHelper::ShowToast(std::string_view message) {
    // Copied, since the view may not outlive the call; a reference from `ToastString` then shows
    // the new text.
    toastString = message;
    Log::Info("Toast: {}", toastString);
}

const DeviceInfo& Util::StatisticHelper::GetDeviceInfo() {
    // A local static waits for the first call; at namespace scope it could run before the host
    // exists. Later changes in the facts do not reach it.
    static const DeviceInfo deviceInfo{.Platform = GetPlatform(),
                                       .Version = facts().AppVersion,
                                       .GameId = GetGameID(),
                                       .UDID = facts().UniqueId,
                                       .OSVersion = GetOSVersion(),
                                       .ProductName = getProductName(),
                                       .Country = "Unknown"};
    return deviceInfo;
}

std::string Util::StatisticHelper::GetPlatform() {
    return "Android";
}

std::string Util::StatisticHelper::GetGameID() {
    return getProductName();
}

std::string Util::StatisticHelper::getProductName() {
    return facts().ProductName + "_Android";
}

std::string Util::StatisticHelper::GetOSVersion() {
    return facts().OperatingSystem;
}

std::int64_t Util::StatisticHelper::GetUnixTime() {
    return Global::Instance->Host->clock.UnixSeconds();
}

std::string Util::StatisticHelper::GetTimeStamp() {
    return std::to_string(GetUnixTime());
}

}  // namespace zorvane
