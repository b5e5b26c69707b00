#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/routines/Routine.h"
#include "platform/Platform.h"

namespace zorvane {

/// What the managers of the operations library need of their host.
class IMainAppService {
public:
    virtual ~IMainAppService() = default;

    virtual Platform& Host() const = 0;
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    /// The game's time that this frame took.
    virtual float DeltaTime() const = 0;

    virtual bool IsAppPaused() const = 0;
    virtual bool IsAnalyticsReady() const = 0;
    virtual const std::string& FBAppId() const = 0;

    virtual bool ShouldMuteVideoAd() const = 0;
    virtual void SetAppInputActive(bool active) = 0;

    virtual Subscription SubscribeAppPause(Event<bool>::Handler handler) = 0;
    virtual Subscription SubscribeAppQuit(Event<>::Handler handler) = 0;
    virtual Subscription SubscribeAppPerfChanged(Event<bool>::Handler handler) = 0;

    /// Hands the remote values now in force to the ad manager.
    virtual void ShouldApplyFetchedConfigs() = 0;

    Routine WaitForAnalyticsReady() const {
        while (!IsAnalyticsReady()) co_await NextFrame();
    }
};

}  // namespace zorvane
