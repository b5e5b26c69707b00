#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace zorvane {

/// What a backend would be told of the device.
struct DeviceInfo {
    std::string Platform;
    std::string Version;
    std::string GameId;
    std::string UDID;
    std::string OSVersion;
    std::string ProductName;
    std::string Country;
};

/// An empty place in the scene for an online database.
class RealtimeDatabase : public Component {
public:
    using Component::Component;
};

}  // namespace zorvane

/// Device facts and timestamps, for records sent elsewhere.
namespace zorvane::Util::StatisticHelper {

/// Made on the first call, then the same for the rest of the process.
const DeviceInfo& GetDeviceInfo();
std::string GetPlatform();
/// The product name, and the platform.
std::string GetGameID();
std::string getProductName();
std::string GetOSVersion();
/// Whole seconds since 1970 began, in UTC.
std::int64_t GetUnixTime();
std::string GetTimeStamp();

}  // namespace zorvane::Util::StatisticHelper
