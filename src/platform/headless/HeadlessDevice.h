/*
 * Notes what the device is asked to do in the outbox, and answers questions from Says, which can
 * be changed at any time to alter later answers.
 */
#pragma once

#include "platform/Device.h"
#include "platform/headless/Outbox.h"
#include "platform/local/RegionNames.h"

namespace zorvane {

/// Puts haptics, links and shared files in the outbox.
class HeadlessDevice final : public Device {
public:
    /// What the device answers when it is asked.
    struct Answers {
        DeviceFacts Facts{"Headless", "Headless OS 1.0", "headless-device", "US"};
        AdvertisingId Advertising{"00000000-0000-4000-8000-000000000001", true};
        bool Online = true;
    };

    HeadlessDevice(Outbox& outbox, Answers answers) : Says(std::move(answers)), outbox_(outbox) {}

    Answers Says;

    void PlayHaptic(Haptic haptic) override {
        // Every haptic other than LightImpact is noted as "Vibration".
        outbox_.Add(OutboxKind::Haptic, haptic == Haptic::LightImpact ? "LightImpact" : "Vibration");
    }
    void OpenLink(std::string_view address) override { outbox_.Add(OutboxKind::Link, address); }
    // Shares the Link kind with OpenLink; the "share" parameter tells the two apart.
    void Share(std::string_view path) override { outbox_.Add(OutboxKind::Link, path, {{"share", true}}); }

    const DeviceFacts& Facts() const override { return Says.Facts; }
    std::optional<std::string> RegionName(std::string_view code) const override {
        return FindRegionName(code);
    }
    bool IsOnline() const override { return Says.Online; }
    // Calls back before it returns, so the caller must be ready for the answer when it asks.
    void RequestAdvertisingId(std::function<void(AdvertisingId)> done) override { done(Says.Advertising); }

private:
    Outbox& outbox_;
};

}  // namespace zorvane
