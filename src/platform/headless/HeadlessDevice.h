#pragma once

#include "platform/Device.h"
#include "platform/headless/Outbox.h"

namespace zorvane {

/// Puts haptics, links and shared files in the outbox.
class HeadlessDevice final : public Device {
public:
    explicit HeadlessDevice(Outbox& outbox) : outbox_(outbox) {}

    void PlayHaptic(Haptic haptic) override {
        outbox_.Add(OutboxKind::Haptic, haptic == Haptic::LightImpact ? "LightImpact" : "Vibration");
    }
    void OpenLink(std::string_view address) override { outbox_.Add(OutboxKind::Link, address); }
    void Share(std::string_view path) override { outbox_.Add(OutboxKind::Link, path, {{"share", true}}); }

private:
    Outbox& outbox_;
};

}  // namespace zorvane
