/*
 * Sends milestones and ad events to the attribution service as tokens, and logs what the service
 * answers. The constructor starts the service first, then counts this start towards the loyal-user
 * event and makes up for milestones already passed. LogEvent finds the token by event name and
 * drops names it does not know. The one-time steps leave a mark in the preferences, so later
 * starts skip them.
 */
#include "ops/analytics/AttributionAgent.h"

#include "engine/base/Log.h"
#include "ops/VeltraApp.h"
#include "ops/analytics/AnalyticsNames.h"
#include "platform/Attribution.h"
#include "platform/Preferences.h"
#include "services/core/ServiceEvents.h"
#include "shell/Global.h"

namespace zorvane {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

constexpr std::string_view LoyalUsersToken = "qk7tmb";
// An event without a row here is dropped silently by LogEvent, so a new milestone needs one too.
constexpr Pair Tokens[] = {
    {Milestone::EVENT_FINISH_3RD_GAME, "hz5dna"},
    {Milestone::EVENT_FINISH_5TH_GAME, "rb3wyk"},
    {Milestone::EVENT_FINISH_10TH_GAME, "mt6qzh"},
    {Milestone::EVENT_FINISHED_TUTORIAL, "kw2fbe"},
    {UserAcquisitionAgent::EVENT_SHOW_AD, "ub8mkt"},
    {UserAcquisitionAgent::EVENT_SHOW_BANNER_AD, "nf4xgw"},
    {UserAcquisitionAgent::EVENT_SHOW_INTERSTITIAL_AD, "tq2bjs"},
    {UserAcquisitionAgent::EVENT_CLICK_AD, "zd5hyq"},
    {UserAcquisitionAgent::EVENT_CLICK_BANNER_AD, "yr7kwm"},
    {UserAcquisitionAgent::EVENT_CLICK_INTERSTITIAL_AD, "hx3nqe"},
};

void logFields(std::string_view header, std::initializer_list<Pair> fields) {
    Log::Info("{}", header);
    for (const auto& [label, value] : fields) {
        if (!value.empty()) Log::Info("{}: {}", label, value);
    }
}

// The returned lambda keeps only a view of the header and runs long after this call, so the header
// must be a literal or something else that lives as long.
auto receiptLogger(std::string_view header, bool failure) {
    return [header, failure](const AttributionReceipt& receipt) {
        logFields(header, {{"Message", receipt.Message},
                           {"Timestamp", receipt.Timestamp},
                           {"Adid", receipt.Adid},
                           {"EventToken", receipt.EventToken},
                           {"CallbackId", receipt.CallbackId},
                           {"JsonResponse", receipt.JsonResponse}});
        if (failure) Log::Info("WillRetry: {}", TextOf(receipt.WillRetry));
    };
}

void logDeeplink(const std::string& link) {
    logFields("Deferred deeplink reported!", {{"Deeplink URL", link}});
    // An empty link is skipped by logFields, so it gets a line of its own.
    if (link.empty()) Log::Info("Deeplink URL is null!");
}

}  // namespace

AttributionAgent::AttributionAgent(std::string appToken, Platform& host)
    : attribution_(host.providers.attribution), prefs_(host.preferences), relay_(host.mainQueue) {
    // Goes first, because both calls after it may track events.
    startAttributionConfig(std::move(appToken));
    trackLoyalUsers();
    updateFromOldUser();
}

// Both events need a subscriber. The global instance and its service events must exist before this
// is called.
bool AttributionAgent::IsServiceAvailable() {
    const ServiceEvents& hub = *Global::Instance->ServiceE;
    return hub.TrackEvent.HasSubscribers() && hub.TrackEventNoParam.HasSubscribers();
}

void AttributionAgent::LogEvent(std::string_view eventName) {
    for (const auto& [name, token] : Tokens) {
        if (name == eventName) TrackEventNoParam(token);
    }
}

void AttributionAgent::TrackEventNoParam(std::string_view token) {
    attribution_.TrackEvent(token);
}

void AttributionAgent::startAttributionConfig(std::string appToken) {
    attribution_.Start({
        .AppToken = std::move(appToken),
        .Production = true,
        .SuppressLog = true,
        .AttributionChanged =
            relay_.To([this](const AttributionSource& source) { onAttributionChanged(source); }),
        .EventSuccess = relay_.To(receiptLogger("Event tracked successfully!", false)),
        .EventFailure = relay_.To(receiptLogger("Event tracking failed!", true)),
        .SessionSuccess = relay_.To(receiptLogger("Session tracked successfully!", false)),
        .SessionFailure = relay_.To(receiptLogger("Session tracking failed!", true)),
        .DeferredDeeplink = relay_.To(logDeeplink),
    });
}

// Sends the event at the third start: the first two only raise the count, and the third makes it 3
// and sets the mark. From then on the count is no longer kept.
void AttributionAgent::trackLoyalUsers() {
    if (prefs_.GetInt(PlayerPrefKey::LoyalUsers) > 0) return;
    const int starts = SaturatingAdd(prefs_.GetInt(PlayerPrefKey::NumberOpenGame), 1);
    prefs_.SetInt(PlayerPrefKey::NumberOpenGame, starts);
    if (starts <= 2) return;
    TrackEventNoParam(LoyalUsersToken);
    prefs_.SetInt(PlayerPrefKey::LoyalUsers, 1);
}

/// Makes up, once, for the milestones that a player passed before the game had this service.
void AttributionAgent::updateFromOldUser() {
    if (prefs_.GetInt(PlayerPrefKey::OldUserFinishGame) > 0) return;
    const int started = prefs_.GetInt("TrackingGameplayGameNumber");
    for (const auto& [games, event] : Milestone::FinishedGames) {
        // The game started last may not be finished, hence > and not >=. With 6 games started, the
        // events for 3 and 5 are sent; with 5, only the one for 3.
        if (started > games) LogEvent(event);
    }
    if (prefs_.GetInt("TrackingTutorialCurrentStep") > 3) LogEvent(Milestone::EVENT_FINISHED_TUTORIAL);
    // Marked even when nothing was due, so milestones reached later are left to the ordinary
    // events.
    prefs_.SetInt(PlayerPrefKey::OldUserFinishGame, 1);
}

void AttributionAgent::onAttributionChanged(const AttributionSource& source) {
    logFields("Attribution changed!", {{"Tracker name", source.TrackerName},
                                       {"Tracker token", source.TrackerToken},
                                       {"Network", source.Network},
                                       {"Campaign", source.Campaign},
                                       {"Adgroup", source.Adgroup},
                                       {"Creative", source.Creative},
                                       {"Click label", source.ClickLabel},
                                       {"ADID", source.Adid}});
    // The argument is only logged; the user property takes the network that the service holds now.
    // An empty network leaves the property as it was.
    const std::string network = attribution_.Source().Network;
    if (!network.empty())
        VeltraApp::Instance->SetUserPropertyMediaSource(GameSettings::UserProperty_Mediasource, network);
}

}  // namespace zorvane
