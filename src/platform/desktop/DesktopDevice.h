#pragma once

#include "platform/Device.h"

namespace zorvane {

/// A desktop computer: it has a browser and a file manager, and nothing that vibrates.
class DesktopDevice final : public Device {
public:
    DesktopDevice();

    void PlayHaptic(Haptic) override {}
    /// Refuses anything but an http, https or file address.
    void OpenLink(std::string_view address) override;
    /// Opens the file's folder.
    void Share(std::string_view path) override;

    const DeviceFacts& Facts() const override { return facts_; }
    std::optional<std::string> RegionName(std::string_view code) const override;
    /// Any interface that is up counts, for a server may run on this very machine.
    bool IsOnline() const override;
    /// There is none, so nobody is tracked.
    void RequestAdvertisingId(std::function<void(AdvertisingId)> done) override { done({}); }

private:
    DeviceFacts facts_;
};

}  // namespace zorvane
