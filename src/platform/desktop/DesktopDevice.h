#pragma once

#include "platform/Device.h"

namespace zorvane {

/// A desktop computer: it has a browser and a file manager, and nothing that vibrates.
class DesktopDevice final : public Device {
public:
    void PlayHaptic(Haptic) override {}
    /// Refuses anything but an http, https or file address.
    void OpenLink(std::string_view address) override;
    /// Opens the file's folder.
    void Share(std::string_view path) override;
};

}  // namespace zorvane
