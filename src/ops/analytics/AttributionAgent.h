#pragma once

#include "ops/analytics/UserAcquisitionAgent.h"
#include "platform/Relay.h"

namespace zorvane {

class Attribution;
class Preferences;
struct AttributionSource;
struct Platform;

/// Starts the attribution service, and sends it the few events that it has tokens for.
class AttributionAgent final : public UserAcquisitionAgent {
public:
    AttributionAgent(std::string appToken, Platform& host);

    /// The game's service hub has a provider for both of its tracking requests.
    static bool IsServiceAvailable();

    void LogEvent(std::string_view eventName) override;
    void TrackEventNoParam(std::string_view token);

private:
    void startAttributionConfig(std::string appToken);
    void trackLoyalUsers();
    void updateFromOldUser();
    void onAttributionChanged(const AttributionSource& source);

    Attribution& attribution_;
    Preferences& prefs_;
    Relay relay_;
};

}  // namespace zorvane
