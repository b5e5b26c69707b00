/*
 * Declares the agents that receive general events, as opposed to user-acquisition milestones. The
 * base class maps ad calls to named events and leaves delivery to its subclasses, one of which
 * queues while the other sends at once or not at all.
 */
#pragma once

#include "engine/routines/Routine.h"
#include "ops/analytics/IAnalyticsAgent.h"

namespace zorvane {

class Analytics;
class IMainAppService;
class SecondaryAnalytics;

/// An agent for the general events, among which it counts clicks on ads and rewards.
class GeneralAnalyticsAgent : public IAnalyticsAgent {
public:
    // These names differ from the ones that UserAcquisitionAgent gives to the same clicks.
    static constexpr std::string_view EVENT_CLICK_BANNER_AD = "ClickBannerAds";
    static constexpr std::string_view EVENT_CLICK_INTERSTITIAL_AD = "ClickInterstitialAds";
    static constexpr std::string_view EVENT_COMPLETE_REWARDED_AD = "CompleteRewardedAds";

    bool IsUAAgent() const override { return false; }
    // Only clicks and completed rewards are overridden, so shows of ads keep the empty bodies of
    // IAnalyticsAgent.
    void LogBannerAdClicked(const std::string& adUnitId, const std::string& adNetwork) override;
    void LogInterstitialAdClicked(const std::string& adUnitId, const std::string& adNetwork) override;
    void LogCompleteRewardedAd(const std::string& adUnitId, const std::string& adNetwork) override;
};

/// Speaks to the primary service, and queues everything until that is ready.
class PrimaryAnalyticsAgent final : public GeneralAnalyticsAgent {
public:
    explicit PrimaryAnalyticsAgent(IMainAppService& service);

    void LogSceneName(std::string_view sceneName, std::string_view sceneClass) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEventWithParameters(std::string_view eventName, const Parameters& parameters) override;

private:
    Routine flushWhenReady(const IMainAppService& service);

    Analytics& analytics_;
    // Goes from true to false once, in flushWhenReady, and decides whether a call is stored or
    // sent.
    bool queueing_ = true;
    // Names are held as strings, because the views passed in may not outlive the call.
    std::vector<std::pair<std::string, Parameters>> pendingEvents_;
    TextParameters pendingUserProperties_;
    // Pairs of scene name and scene class, in that order.
    TextParameters pendingSceneNames_;
};

/// Speaks to the secondary service, unless it is disabled.
class SecondaryAnalyticsAgent final : public GeneralAnalyticsAgent {
public:
    // The session timeout is in seconds.
    SecondaryAnalyticsAgent(SecondaryAnalytics& analytics, std::string apiKey, int durationSessionTimeout,
                            bool disabled);

    void LogEventWithParameters(std::string_view eventName, const Parameters& parameters) override;

private:
    SecondaryAnalytics& analytics_;
    bool disabled_;
};

}  // namespace zorvane
