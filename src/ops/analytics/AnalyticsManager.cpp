/*
 * Fans analytics calls out to the agents and keeps counters in the preferences, from which
 * sessions, retention and milestones are worked out. The constructor opens the day and subscribes
 * to pause, quit and conversion data; Start then loads the first open date and logs the session.
 * Leaving the app stores the time, and coming back compares it with the timeout to tell a new
 * session from a continued one. Events reach the agents through tell, which picks them by
 * audience.
 */
#include "ops/analytics/AnalyticsManager.h"

#include <algorithm>

#include "engine/base/Flags.h"
#include "engine/base/Parse.h"
#include "ops/analytics/AnalyticsNames.h"
#include "ops/analytics/AttributionConversionData.h"
#include "ops/analytics/FirstOpen.h"
#include "ops/analytics/UserProperties.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace zorvane {
namespace {

using std::chrono::days;

constexpr std::string_view LastOpenDateKey = "LAST_OPEN_DATE";
constexpr std::string_view BackgroundTimeKey = "ENTER_BACKGROUND_START_TIME";
constexpr std::string_view SessionCountKey = "SESSION_COUNT";
constexpr std::string_view MatchCountKey = "MATCH_COUNT";
constexpr std::string_view InterstitialViewsKey = "VIEW_INTERSTITIAL_COUNT";

/// By `AdFormat`.
constexpr struct {
    // Counts the paid ads of one format, and is set back to 0 by beginDay when the date has
    // changed. Rows are picked by the format's number, so their order must stay that of AdFormat.
    std::string_view PaidTodayKey;
    std::string_view FailedToLoadEvent;
} AdNames[] = {
    {"BANNER_AD_PAID_NUMBER", "LoadBannerFailed"},
    {"INTERSTITIAL_AD_PAID_NUMBER", "LoadInterstitialFailed"},
    {"REWARDED_AD_PAID_NUMBER", "LoadRewardedAdFailed"},
};

constexpr int RetentionDays[] = {1, 3, 7, 14, 21, 28, 30};
constexpr int MilestoneSessions[] = {10, 15, 20};
constexpr struct {
    int Views;
    int WithinDays;
} ViewMilestones[] = {{30, 3}, {50, 7}, {75, 14}};

}  // namespace

AnalyticsManager::AnalyticsManager(int durationSessionTimeout, IMainAppService& service)
    : durationSessionTimeout_(durationSessionTimeout), service_(service) {
    service_.Host().providers.secondAttribution.SetConversionHandler(
        relay_.To([this](const std::string& json) {
            // Text that cannot be parsed is only logged, and the stored media source stays as it
            // was.
            const auto data = AttributionConversionData::Parse(json);
            data ? OnReceivedAttributionConversionData(*data)
                 : Log::Warning("Cannot read the conversion data");
        }));
    // A return to the app may open a new session, so it goes through the same check as a start.
    paused_ = service_.SubscribeAppPause(
        [this](bool paused) { paused ? SaveEnterBackgroundStartTime() : logSession(); });
    quit_ = service_.SubscribeAppQuit([this] { SaveEnterBackgroundStartTime(); });
    beginDay();
}

void AnalyticsManager::beginDay() {
    const Date date = DateOf(clock_.Now());
    const std::string today =
        fmt::format("{}{:02}{}", unsigned{date.day()}, unsigned{date.month()}, int{date.year()});
    const std::string lastOpen = prefs_.GetString(LastOpenDateKey);
    // Read before today's date is stored below, since an empty date is what marks a first open.
    isFirstOpen_ = lastOpen.empty();
    // Another start on the same date keeps the day's paid counts.
    if (lastOpen == today) return;
    prefs_.SetString(LastOpenDateKey, today);
    for (const auto& names : AdNames) prefs_.SetInt(names.PaidTodayKey, 0);
}

void AnalyticsManager::Start() {
    // Must come before logSession, which measures retention and the age of the install from this
    // date.
    firstOpenDate_ = LoadFirstOpenDate(prefs_, clock_);
    logSession();
    // Covers a start that logSession took for a continued session and left without a report. If a
    // report is already running, this does nothing.
    startUserPropertyReport();
}

int AnalyticsManager::SessionCount() const {
    return prefs_.GetInt(SessionCountKey);
}

int AnalyticsManager::MatchCount() const {
    return prefs_.GetInt(MatchCountKey);
}

int AnalyticsManager::InterstitialAdViewCount() const {
    return prefs_.GetInt(InterstitialViewsKey);
}

// Saves the new count before returning it, so a milestone tested with == is met once as the count
// climbs. At the largest int the count stays put instead of wrapping.
int AnalyticsManager::countUp(std::string_view key) {
    const int count = SaturatingAdd(prefs_.GetInt(key), 1);
    prefs_.SetInt(key, count);
    return count;
}

// Elapsed time, not calendar days. Until Start has loaded the first open date this counts from the
// epoch, far beyond the milestone limits.
std::chrono::seconds AnalyticsManager::age() const {
    return std::chrono::seconds(clock_.UnixSeconds()) - firstOpenDate_.time_since_epoch();
}

// Calls the given member function on the agents of the audience, in the order they were added.
// Each agent is either general or for user acquisition, and All takes both.
template <class Method, class... Args>
void AnalyticsManager::tell(Audience audience, Method method, const Args&... args) {
    for (const auto& agent : agents_) {
        const Audience own = agent->IsUAAgent() ? Audience::UserAcquisition : Audience::General;
        if (audience == own || audience == Audience::All) (*agent.*method)(args...);
    }
}

void AnalyticsManager::TrackEvent(std::string_view eventName, bool allAgents) {
    tell(allAgents ? Audience::All : Audience::General, &IAnalyticsAgent::LogEvent, eventName);
}

void AnalyticsManager::TrackEventWithParameters(std::string_view eventName, const Parameters& parameters,
                                                bool allAgents) {
    tell(allAgents ? Audience::All : Audience::General, &IAnalyticsAgent::LogEventWithParameters, eventName,
         parameters);
}

void AnalyticsManager::TrackUAEvent(std::string_view eventName) {
    tell(Audience::UserAcquisition, &IAnalyticsAgent::LogEvent, eventName);
}

void AnalyticsManager::TrackUAEventWithParameters(std::string_view eventName, const Parameters& parameters) {
    tell(Audience::UserAcquisition, &IAnalyticsAgent::LogEventWithParameters, eventName, parameters);
}

void AnalyticsManager::SetUserProperty(std::string_view name, std::string_view value) {
    tell(Audience::All, &IAnalyticsAgent::SetUserProperty, name, value);
}

void AnalyticsManager::TrackSceneName(std::string_view sceneName, std::string_view sceneClass) {
    tell(Audience::All, &IAnalyticsAgent::LogSceneName, sceneName, sceneClass);
}

void AnalyticsManager::LogShowBannerAd() {
    tell(Audience::All, &IAnalyticsAgent::LogShowBannerAd);
}

void AnalyticsManager::LogShowInterstitialAd() {
    tell(Audience::All, &IAnalyticsAgent::LogShowInterstitialAd);
    const int count = countUp(InterstitialViewsKey);
    for (const auto& [views, withinDays] : ViewMilestones) {
        // Only the view that reaches the number can earn the event. The 30th view on the second
        // day sends view_30_inters_in_3_days; if it comes on the fifth day, that event is lost for
        // good.
        if (count == views && age() <= days(withinDays))
            TrackUAEvent(fmt::format("view_{}_inters_in_{}_days", views, withinDays));
    }
}

void AnalyticsManager::LogBannerAdClicked(const std::string& adUnitId, const std::string& adNetwork) {
    tell(Audience::All, &IAnalyticsAgent::LogBannerAdClicked, adUnitId, adNetwork);
}

void AnalyticsManager::LogInterstitialAdClicked(const std::string& adUnitId, const std::string& adNetwork) {
    tell(Audience::All, &IAnalyticsAgent::LogInterstitialAdClicked, adUnitId, adNetwork);
}

void AnalyticsManager::LogCompleteRewardedAd(const std::string& adUnitId, const std::string& adNetwork) {
    tell(Audience::All, &IAnalyticsAgent::LogCompleteRewardedAd, adUnitId, adNetwork);
}

void AnalyticsManager::LogAdFailedToLoad(AdFormat format) {
    TrackEvent(AdNames[ValueOf(format)].FailedToLoadEvent);
}

void AnalyticsManager::LogAdPaid(AdFormat format, const std::string& adNetwork, const std::string& adUnitId,
                                 const AdValue& value) {
    // A million micros make one unit of the currency, so 12500 becomes 0.0125.
    const float amount = static_cast<float>(value.Micros) / 1'000'000;
    Parameters parameters{{"mediation_adapter_classname", adNetwork},
                          {"kesmo_ad_unit", adUnitId},
                          {"ad_format", std::string(NameOf(format))},
                          {"ad_number", countUp(AdNames[ValueOf(format)].PaidTodayKey)},
                          {"kesmo_estimated_value", amount},
                          {"kesmo_value_currency", value.CurrencyCode},
                          {"kesmo_precision_type", value.Precision}};
    // Rewarded ads go out without the two standard value parameters, though the amount is still in
    // the fields above.
    if (format != AdFormat::Rewarded) {
        parameters.emplace_back(Analytics::ValueParameter, amount);
        parameters.emplace_back(Analytics::CurrencyParameter, value.CurrencyCode);
    }
    TrackEventWithParameters("veltra_ad_value", parameters);
}

void AnalyticsManager::LogTutorialFinished() {
    TrackUAEvent(Milestone::EVENT_FINISHED_TUTORIAL);
}

void AnalyticsManager::LogFinishedGameCount() {
    const int count = countUp(MatchCountKey);
    for (const auto& [games, event] : Milestone::FinishedGames) {
        if (count == games) TrackUAEvent(event);
    }
}

void AnalyticsManager::SaveEnterBackgroundStartTime() {
    // Kept as text, which logSession parses back into a 64-bit number.
    prefs_.SetString(BackgroundTimeKey, std::to_string(clock_.UnixSeconds()));
}

void AnalyticsManager::logSession() {
    // Stands before the timeout check, so a retention day is noticed even when the app returns to
    // a running session.
    logUserRetained();
    const std::int64_t leftAt = ParseInteger(prefs_.GetString(BackgroundTimeKey)).value_or(0);
    // With a timeout of 1800, an app left at 10000 continues its session at 11000, as 10000 >
    // 9200, and starts a new one at 11800. With no stored time leftAt is 0, which also makes a new
    // session.
    if (leftAt > clock_.UnixSeconds() - durationSessionTimeout_) return;

    const int session = countUp(SessionCountKey);
    for (const int day : {1, 2}) {
        // The limits overlap on purpose of the loop: a second session 30 hours after the first
        // open sends both d1 and d2, one at 60 hours only d2.
        if (session == 2 && age() < days(day + 1)) TrackUAEvent(fmt::format("open_2nd_session_d{}", day));
    }
    if (std::ranges::count(MilestoneSessions, session))
        TrackEvent(fmt::format("start_{}th_session", session), /*allAgents*/ true);
    startUserPropertyReport();
}

void AnalyticsManager::logUserRetained() {
    using std::chrono::floor;
    // Counts UTC dates, not full days: a first open at 23:00 and a return at 01:00 are one day
    // apart.
    retainedDays_ = static_cast<int>((floor<days>(clock_.UtcNow()) - floor<days>(firstOpenDate_)).count());
    const std::string name = fmt::format("retained_user_day_{}", retainedDays_);
    // The preference named after the event keeps it from being sent twice. A listed day on which
    // the app is not opened is not made up for later.
    if (!std::ranges::count(RetentionDays, retainedDays_) || prefs_.GetInt(name) != 0) return;
    prefs_.SetInt(name, 1);
    TrackUAEvent(name);
}

void AnalyticsManager::startUserPropertyReport() {
    // One report at a time; a session that begins while one runs adds no second.
    if (!userPropertyReport_.IsRunning()) userPropertyReport_ = service_.StartRoutine(reportUserProperties());
}

Routine AnalyticsManager::reportUserProperties() {
    co_await UserProperties::ReportRequired(service_, firstOpenDate_, retainedDays_);
    OnRequiredUserPropertiesReported.Raise();
}

void AnalyticsManager::OnReceivedAttributionConversionData(const AttributionConversionData& data) {
    // Later launches must not replace the media source found at the first.
    if (!data.is_first_launch) return;
    std::string label;
    if (data.af_status == "Organic") label = "Organic";
    if (data.af_status == "Non-organic" && !data.media_source.empty()) {
        label = data.media_source == service_.FBAppId() ? "Facebook Ads" : data.media_source;
    }
    // Any other status, or a non-organic one without a source, leaves the label empty. That is
    // stored too, but not reported.
    prefs_.SetString("HALVORN_MEDIASOURCE", label);
    if (!label.empty()) service_.StartRoutine(UserProperties::ReportMediaSource(service_, label));
}

}  // namespace zorvane
