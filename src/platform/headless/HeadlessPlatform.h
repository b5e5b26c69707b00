#pragma once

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

namespace zorvane {

/// The platform of the tests and the tools: no window, a clock that moves by frames, and real files.
/// Whoever owns it supplies the touches, advances the clock and reads the outbox.
class HeadlessPlatform {
public:
    struct Options {
        std::string DataDir;
        Int2 Size{720, 1280};
        DateTime Start = MakeDateTime(2026, 1, 6, 10);
        Renderer* Graphics = nullptr;  ///< Must outlive the platform.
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
    HeadlessDevice device{outbox};
    HeadlessLeaderboards leaderboards{files, clock, outbox};
    HeadlessNotifications notifications{files, clock, outbox};

private:
    Platform platform_{display,     input,  audio,     clock,        files,
                       preferences, device, mainQueue, leaderboards, notifications};
};

}  // namespace zorvane
