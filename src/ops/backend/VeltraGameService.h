#pragma once

#include <optional>

#include "ops/IMainAppService.h"
#include "ops/backend/BasicAuthorization.h"
#include "platform/Http.h"

namespace zorvane {

/// Registers the device with the user backend, to learn the player's id there. A success is remembered for a
/// while; a failure is retried a few times, for as long as the device is online.
class VeltraGameService {
public:
    enum class ErrorCode {
        BodyEmpty = 1,
        PlatformNotSupport = 2,
        iOSMissingIDFAorIDFV = 3,
        AndroidMissingAID = 4,
        EmailInvalid = 5,
        MissingLumoraId = 6,
        ParseJsonException = 50,
        NoInternet = 51,
        RequestTimeOut = 52,
        NetworkError = 53,
        HttpError = 54,
        UnknownError = 99,
        MissingSomeFields = 9999,
    };

    struct Settings {
        std::string LumoraProjectId;
        /// While it is empty there is no backend, and nothing is tried.
        std::string VGSRootAPI;
        std::string VGSUsername;
        std::string VGSPassword;
        int MaxRetryCount = 0;
        int TimeToNextRegister = 0;  ///< Seconds.
    };

    VeltraGameService(Settings settings, IMainAppService& service)
        : settings_(std::move(settings)), service_(service) {}

    Event<const std::string& /*userId*/> OnRegisterSuccessEvent;
    Event<const std::string& /*userId*/> OnRegisterIgnoreByCache;
    Event<ErrorCode, const std::string& /*message*/> OnRegisterFailedEvent;

    void RegisterUser();

private:
    HttpRequest buildRequest(std::string_view advertisingId) const;
    Routine registration();
    Routine timeOut(HttpExchange exchange);
    Routine retry();
    void onResponseSuccess(const std::string& answer);
    /// With no response, the request has timed out.
    void onResponseFailed(const std::optional<HttpResponse>& response);

    Settings settings_;
    IMainAppService& service_;
    Platform& host_ = service_.Host();
    BasicAuthorization authorization_{settings_.VGSUsername, settings_.VGSPassword};
    int currentRetryCount_ = 0;
    /// One slot for all the requests under way: the first answer takes it, and later ones are ignored.
    std::optional<RoutineHandle> timeout_;
};

}  // namespace zorvane
