#pragma once

#include <string>
#include <string_view>

namespace zorvane {

enum class Haptic { LightImpact, Vibration };

/// The machine itself, and the other programs on it.
class Device {
public:
    virtual ~Device() = default;

    virtual void PlayHaptic(Haptic haptic) = 0;
    /// Hands a web or file address to the system's viewer, never through a shell.
    virtual void OpenLink(std::string_view address) = 0;
    /// Offers a file to other programs.
    virtual void Share(std::string_view path) = 0;
};

/// The address by which `OpenLink` reaches the file at an absolute path.
std::string FileAddress(std::string_view path);

}  // namespace zorvane
