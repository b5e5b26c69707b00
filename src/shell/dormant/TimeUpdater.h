#pragma once

#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace zorvane {

/// Remembers when the game was installed, and looks at the clock about once a second.
class TimeUpdater : public Component {
public:
    static constexpr std::string_view INSTALL_TIME_KEY = "InstallTimeKey";
    static constexpr float UpdateTimeFrequent = 1;

    using Component::Component;

    Event<> OnTimeTick;
    Event<DateTime> OnNewDay;
    Event<DateTime> OnPass12Noon;

    /// The install date's ticks. Zero when what is stored cannot be read.
    TimeSpan InstallTime() const { return installTime_; }

private:
    void OnCreate() override;
    void Update() override;

    TimeSpan installTime_{0};
    std::chrono::local_time<std::chrono::milliseconds> lastTime_;
    float delayUpdateCounter_ = 0;
    int lastDay_ = 0;
    int lastNoonDay_ = 0;
};

}  // namespace zorvane
