#pragma once

#include <string_view>

#include "platform/Parameters.h"

namespace zorvane {

/// One back-end of the analytics manager. It ignores the calls that its service has no use for.
class IAnalyticsAgent {
public:
    virtual ~IAnalyticsAgent() = default;

    /// It takes the user-acquisition milestones, and none of the general events.
    virtual bool IsUAAgent() const = 0;

    virtual void LogSceneName(std::string_view /*sceneName*/, std::string_view /*sceneClass*/) {}
    virtual void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) {}
    virtual void LogEvent(std::string_view eventName) { LogEventWithParameters(eventName, {}); }
    virtual void LogEventWithParameters(std::string_view /*eventName*/, const Parameters&) {}

    virtual void LogShowBannerAd() {}
    virtual void LogShowInterstitialAd() {}
    virtual void LogBannerAdClicked(const std::string& /*adUnitId*/, const std::string& /*adNetwork*/) {}
    virtual void LogInterstitialAdClicked(const std::string& /*adUnitId*/, const std::string& /*adNetwork*/) {
    }
    virtual void LogCompleteRewardedAd(const std::string& /*adUnitId*/, const std::string& /*adNetwork*/) {}
};

}  // namespace zorvane
