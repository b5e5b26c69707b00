/*
 * Routes analytics calls by audience and holds what sessions and milestones are worked out from.
 * The agents are owned here, and a call reaches only those already added, so add them before Start
 * to let them hear its events. The getters for counts read the preferences afresh, while the first
 * open date sits in memory and is the epoch until Start loads it.
 */
#pragma once

#include <chrono>

#include "ops/IMainAppService.h"
#include "ops/analytics/IAnalyticsAgent.h"
#include "platform/Relay.h"

namespace zorvane {

struct AdValue;
struct AttributionConversionData;
// Declared without its values, the enum has int as its underlying type and can be passed by value
// here.
enum class AdFormat;

/// Hands each analytics call to the agents that it concerns. It also counts sessions, games and ads across
/// runs, and announces their milestones.
class AnalyticsManager {
public:
    AnalyticsManager(int durationSessionTimeout, IMainAppService& service);

    /// Once for each start and each new session.
    Event<> OnRequiredUserPropertiesReported;

    void AddAgent(std::unique_ptr<IAnalyticsAgent> agent) { agents_.push_back(std::move(agent)); }
    void Start();

    std::chrono::sys_seconds FirstOpenDate() const { return firstOpenDate_; }
    bool IsFirstOpen() const { return isFirstOpen_; }
    bool IsFirstSession() const { return isFirstOpen_ && SessionCount() == 0; }
    int RetainedDays() const { return retainedDays_; }
    int SessionCount() const;
    int MatchCount() const;
    int InterstitialAdViewCount() const;

    /// To the general agents, or to all.
    void TrackEvent(std::string_view eventName, bool allAgents = false);
    void TrackEventWithParameters(std::string_view eventName, const Parameters& parameters,
                                  bool allAgents = false);
    void TrackUAEvent(std::string_view eventName);
    void TrackUAEventWithParameters(std::string_view eventName, const Parameters& parameters);
    void SetUserProperty(std::string_view name, std::string_view value);
    void TrackSceneName(std::string_view sceneName, std::string_view sceneClass);

    void LogShowBannerAd();
    void LogShowInterstitialAd();
    void LogBannerAdClicked(const std::string& adUnitId, const std::string& adNetwork);
    void LogInterstitialAdClicked(const std::string& adUnitId, const std::string& adNetwork);
    void LogCompleteRewardedAd(const std::string& adUnitId, const std::string& adNetwork);
    void LogAdFailedToLoad(AdFormat format);
    void LogAdPaid(AdFormat format, const std::string& adNetwork, const std::string& adUnitId,
                   const AdValue& value);

    void LogTutorialFinished();
    void LogFinishedGameCount();
    void SaveEnterBackgroundStartTime();
    void OnReceivedAttributionConversionData(const AttributionConversionData& data);

private:
    enum class Audience { General, UserAcquisition, All };

    // Defined in the source file, so it can be called only from there.
    template <class Method, class... Args>
    void tell(Audience audience, Method method, const Args&... args);
    int countUp(std::string_view key);
    std::chrono::seconds age() const;
    void beginDay();
    void logSession();
    void logUserRetained();
    void startUserPropertyReport();
    Routine reportUserProperties();

    // In seconds, as it is subtracted from a Unix time.
    int durationSessionTimeout_;
    // The preferences, the clock and the relay below are initialized from this reference, so it
    // must stay declared above them.
    IMainAppService& service_;
    Preferences& prefs_ = service_.Host().preferences;
    const Clock& clock_ = service_.Host().clock;
    std::vector<std::unique_ptr<IAnalyticsAgent>> agents_;
    std::chrono::sys_seconds firstOpenDate_;
    int retainedDays_ = 0;
    bool isFirstOpen_ = false;
    RoutineHandle userPropertyReport_;
    Relay relay_{service_.Host().mainQueue};
    // Declared after the fields that the pause and quit callbacks use, so the subscriptions are
    // destroyed before those fields.
    Subscription paused_;
    Subscription quit_;
};

}  // namespace zorvane
