#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

enum class Haptic { LightImpact, Vibration };

/// What the system says of itself and of the installed app.
struct DeviceFacts {
    std::string Model;
    std::string OperatingSystem;
    /// Empty where the system hands none to apps.
    std::string UniqueId;
    /// Of the default locale: two capital letters, or nothing.
    std::string CountryCode;
    /// The Android API level, or one that such a system could stand in for.
    int ApiLevel = 33;

    std::string PackageName = "com.veltra.zorvane";
    std::string ProductName = "Zorvane";
    std::string AppVersion = "1.1.2";
};

struct AdvertisingId {
    std::string Id;
    bool TrackingEnabled = false;
    /// Empty unless the query failed.
    std::string Error;
};

/// The machine itself, and the other programs on it.
class Device {
public:
    virtual ~Device() = default;

    virtual void PlayHaptic(Haptic haptic) = 0;
    /// Hands a web or file address to the system's viewer, never through a shell.
    virtual void OpenLink(std::string_view address) = 0;
    /// Offers a file to other programs.
    virtual void Share(std::string_view path) = 0;

    virtual const DeviceFacts& Facts() const = 0;
    /// The English name of the region that has this code, if any has.
    virtual std::optional<std::string> RegionName(std::string_view code) const = 0;
    /// There is a network, whatever can be reached through it.
    virtual bool IsOnline() const = 0;
    /// The answer may come from any thread: see `Relay`.
    virtual void RequestAdvertisingId(std::function<void(AdvertisingId)> done) = 0;
};

/// The address by which `OpenLink` reaches the file at an absolute path.
std::string FileAddress(std::string_view path);

}  // namespace zorvane
