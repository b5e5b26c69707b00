/*
 * Turns clicks on ads and completed rewards into events, and delivers them to two analytics
 * services. The ad methods go through the virtual LogEventWithParameters, so each agent applies
 * its own rules to them. The primary agent stores calls until its service is ready, and then
 * replays them through the same methods that stored them. The secondary agent starts its service
 * when constructed, and sends parameters as texts.
 */
#include "ops/analytics/GeneralAgents.h"

#include "ops/IMainAppService.h"
#include "platform/Analytics.h"

namespace zorvane {
namespace {

Parameters describeAd(const std::string& adUnitId, const std::string& adNetwork) {
    return {{"ad_network", adNetwork}, {"kesmo_ad_unit", adUnitId}};
}

/// The primary service knows integers, reals and text.
Parameters withoutTruthValues(Parameters parameters) {
    // The parameters were taken by value, so the caller's own keep their truth values.
    for (auto& [name, value] : parameters) {
        if (std::holds_alternative<bool>(value)) value = TextOf(value);
    }
    return parameters;
}

}  // namespace

void GeneralAnalyticsAgent::LogBannerAdClicked(const std::string& adUnitId, const std::string& adNetwork) {
    LogEventWithParameters(EVENT_CLICK_BANNER_AD, describeAd(adUnitId, adNetwork));
}

void GeneralAnalyticsAgent::LogInterstitialAdClicked(const std::string& adUnitId,
                                                     const std::string& adNetwork) {
    LogEventWithParameters(EVENT_CLICK_INTERSTITIAL_AD, describeAd(adUnitId, adNetwork));
}

void GeneralAnalyticsAgent::LogCompleteRewardedAd(const std::string& adUnitId, const std::string& adNetwork) {
    LogEventWithParameters(EVENT_COMPLETE_REWARDED_AD, describeAd(adUnitId, adNetwork));
}

PrimaryAnalyticsAgent::PrimaryAnalyticsAgent(IMainAppService& service)
    : analytics_(service.Host().providers.analytics) {
    // The routine uses this agent and the service after its wait, so both must still exist when it
    // resumes. The queues and the flag are initialised before this body runs.
    service.StartRoutine(flushWhenReady(service));
}

Routine PrimaryAnalyticsAgent::flushWhenReady(const IMainAppService& service) {
    co_await service.WaitForAnalyticsReady();
    // Must come before the replay, or the calls below would put everything back into the queues.
    queueing_ = false;
    // Each queue keeps its own order, but the order between the kinds is lost: an event logged
    // after a user property was set is still sent before it. The exchange leaves the member empty
    // and frees its entries after the loop.
    for (const auto& [name, parameters] : std::exchange(pendingEvents_, {}))
        LogEventWithParameters(name, parameters);
    for (const auto& [name, value] : std::exchange(pendingUserProperties_, {})) SetUserProperty(name, value);
    for (const auto& [name, sceneClass] : std::exchange(pendingSceneNames_, {}))
        LogSceneName(name, sceneClass);
}

void PrimaryAnalyticsAgent::LogSceneName(std::string_view sceneName, std::string_view sceneClass) {
    if (!queueing_) return analytics_.SetCurrentScreen(sceneName, sceneClass);
    pendingSceneNames_.emplace_back(sceneName, sceneClass);
}

void PrimaryAnalyticsAgent::SetUserProperty(std::string_view name, std::string_view value) {
    if (!queueing_) return analytics_.SetUserProperty(name, value);
    pendingUserProperties_.emplace_back(name, value);
}

void PrimaryAnalyticsAgent::LogEventWithParameters(std::string_view eventName, const Parameters& parameters) {
    if (!queueing_) return analytics_.LogEvent(eventName, withoutTruthValues(parameters));
    // Queued parameters keep their truth values; the replay passes through this method again, and
    // they are converted then.
    pendingEvents_.emplace_back(eventName, parameters);
}

SecondaryAnalyticsAgent::SecondaryAnalyticsAgent(SecondaryAnalytics& analytics, std::string apiKey,
                                                 int durationSessionTimeout, bool disabled)
    : analytics_(analytics), disabled_(disabled) {
    // A disabled agent never starts its service, which is why LogEventWithParameters checks the
    // same flag.
    if (disabled_) return;
    analytics_.Start({.ApiKey = std::move(apiKey),
                      .ContinueSession = std::chrono::seconds(durationSessionTimeout),
                      .ReportCrashes = true,
                      .LogLevel = Log::Level::Warning});
}

void SecondaryAnalyticsAgent::LogEventWithParameters(std::string_view eventName,
                                                     const Parameters& parameters) {
    if (!disabled_) analytics_.LogEvent(eventName, TextsOf(parameters));
}

}  // namespace zorvane
