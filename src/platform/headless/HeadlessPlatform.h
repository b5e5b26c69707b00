#pragma once

#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/MainQueue.h"
#include "platform/Platform.h"
#include "platform/headless/FixedClock.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/HeadlessDisplay.h"
#include "platform/headless/HeadlessLeaderboards.h"
#include "platform/headless/HeadlessNotifications.h"
#include "platform/headless/Outbox.h"
#include "platform/local/DiskFiles.h"
#include "platform/local/FilePreferences.h"
#include "platform/local/LocalProviders.h"

namespace zorvane {

/// The platform of the tests and the tools: no window, a clock that moves by frames, and real files.
/// Whoever owns it supplies the touches, advances the clock and reads the outbox.
class HeadlessPlatform {
public:
    /// Providers to use in place of the local ones. They must outlive the platform.
    struct Substitutes {
        Ads* ads = nullptr;
        Analytics* analytics = nullptr;
        Attribution* attribution = nullptr;
        SecondAttribution* secondAttribution = nullptr;
    };

    struct Options {
        std::string DataDir;
        Int2 Size{720, 1280};
        DateTime Start = MakeDateTime(2026, 1, 6, 10);
        Renderer* Graphics = nullptr;  ///< Must outlive the platform.
        /// `MakeCurlHttp` for the real web. Without a client every request fails.
        std::function<std::unique_ptr<Http>(MainQueue&)> MakeHttp;
        HeadlessDevice::Answers DeviceSays;
        Substitutes Instead;
    };

    explicit HeadlessPlatform(const Options& options);

    Platform& Get() { return platform_; }

    Outbox outbox;
    MainQueue mainQueue;
    HeadlessDisplay display;
    Input input;
    HeadlessAudio audio{outbox};
    FixedClock clock;
    DiskFiles files;
    FilePreferences preferences{files};
    HeadlessDevice device;
    HeadlessLeaderboards leaderboards{files, clock, outbox};
    HeadlessNotifications notifications{files, clock, outbox};
    std::unique_ptr<Http> http;
    LocalProviders providers{files, display, clock, *http};

private:
    void fillOutbox();

    Platform platform_;
    Subscriptions subscriptions_;
};

}  // namespace zorvane
