#pragma once

#include <functional>
#include <string_view>

#include "platform/Parameters.h"

namespace zorvane {

/// Where an install came from. What is not known is empty.
struct AttributionSource {
    std::string TrackerName, TrackerToken, Network, Campaign, Adgroup, Creative, ClickLabel, Adid;
};

/// How the sending of an event or of a session went. What does not apply is empty.
struct AttributionReceipt {
    std::string Message, Timestamp, Adid, EventToken, CallbackId, JsonResponse;
    bool WillRetry = false;
};

/// The service that credits installs to campaigns. Its callbacks may come from any thread.
class Attribution {
public:
    struct Settings {
        std::string AppToken;
        bool Production = false;
        bool SuppressLog = false;
        bool SendInBackground = false;
        bool EventBuffering = false;
        bool LaunchDeferredDeeplink = false;

        std::function<void(AttributionSource)> AttributionChanged;
        std::function<void(AttributionReceipt)> EventSuccess, EventFailure, SessionSuccess, SessionFailure;
        std::function<void(std::string link)> DeferredDeeplink;
    };

    virtual ~Attribution() = default;

    virtual void Start(Settings settings) = 0;
    virtual void TrackEvent(std::string_view token) = 0;
    virtual AttributionSource Source() const = 0;
};

/// A second such service, with named events.
class SecondAttribution {
public:
    struct Settings {
        std::string DevKey;
        std::string AppId;
        int SecondsBetweenSessions = 0;
    };

    virtual ~SecondAttribution() = default;

    /// Once started, the service describes the install as a JSON object, from any thread.
    virtual void SetConversionHandler(std::function<void(std::string json)> handler) = 0;
    virtual void Start(const Settings& settings) = 0;
    virtual void SendEvent(std::string_view name, const TextParameters& values) = 0;
};

}  // namespace zorvane
