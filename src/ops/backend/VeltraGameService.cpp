/*
 * Registers the user with a backend and raises events about the outcome. RegisterUser answers from
 * the preferences while the last success is recent, and otherwise starts a request if the device
 * is online. The request runs beside a timer, with timeout_ shared between the two routines. A
 * success stores its time and the user's id for later calls; a failure leads to a delayed retry
 * while online, and to a failure event while offline.
 */
#include "ops/backend/VeltraGameService.h"

#include "engine/base/Log.h"
#include "ops/NativeHelper.h"
#include "ops/backend/RegistrationWire.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace zorvane {
namespace {

constexpr std::string_view Tag = "[Analytics][VeltraGameService]";
constexpr std::string_view LastSuccessTimeKey = "VGSLastSuccessTime";
constexpr std::string_view UserIdKey = "VGSUserId";
constexpr float TimeoutSeconds = 30;
constexpr float RetrySeconds = 3;

}  // namespace

void VeltraGameService::RegisterUser() {
    // Without a root address nothing happens at all, and no event is raised.
    if (settings_.VGSRootAPI.empty()) return;
    const float sinceSuccess =
        static_cast<float>(host_.clock.UnixSeconds()) - host_.preferences.GetFloat(LastSuccessTimeKey);
    // With TimeToNextRegister at 86400, a success an hour ago raises the stored id and sends
    // nothing.
    if (sinceSuccess < static_cast<float>(settings_.TimeToNextRegister)) {
        OnRegisterIgnoreByCache.Raise(host_.preferences.GetString(UserIdKey));
    } else if (host_.device.IsOnline()) {
        Log::Info("{} Registering user ...", Tag);
        service_.StartRoutine(registration());
    } else {
        Log::Info("{} No internet!", Tag);
        OnRegisterFailedEvent.Raise(ErrorCode::NoInternet, "NoInternet");
    }
}

HttpRequest VeltraGameService::buildRequest(std::string_view advertisingId) const {
    const std::string& root = settings_.VGSRootAPI;
    // The root may end in a slash or not; the path comes out the same.
    return {root + (root.ends_with('/') ? "" : "/") + "api/v1/users",
            {{"Content-Type", "application/json"}, {"AUTHORIZATION", authorization_.HeaderValue()}},
            RegistrationWire::WriteRequest(settings_.LumoraProjectId, advertisingId)};
}

Routine VeltraGameService::registration() {
    AdvertisingId advertising;
    co_await NativeHelper::FetchAdvertisingId(host_, advertising);
    // A failed lookup does not stop the registration, which then goes out with an empty
    // advertising id.
    const HttpExchange exchange =
        host_.http.Start(buildRequest(advertising.Error.empty() ? advertising.Id : ""));
    // Started after the lookup, so the time limit covers only the request.
    timeout_ = service_.StartRoutine(timeOut(exchange));

    const std::optional<HttpResponse>& response = *exchange;
    while (!response) co_await NextFrame();
    if (!timeout_) co_return;
    // Left running, this timer would later empty timeout_ even if a retry had set it anew.
    std::exchange(timeout_, std::nullopt)->Stop();
    response->Failed() ? onResponseFailed(response) : onResponseSuccess(response->Body);
}

Routine VeltraGameService::timeOut(HttpExchange exchange) {
    co_await Seconds(TimeoutSeconds);
    timeout_.reset();
    if (exchange->has_value()) co_return;
    Log::Warning("{} Register user has been timeout!", Tag);
    // No response at all is how onResponseFailed tells a timeout from the other failures.
    onResponseFailed(std::nullopt);
}

void VeltraGameService::onResponseSuccess(const std::string& answer) {
    using namespace RegistrationWire;
    // An Empty answer matches none of the branches below: nothing is stored, and no event is
    // raised.
    const VGSResponse response = ReadResponse(answer);
    if (const auto* result = std::get_if<VGSResult>(&response)) {
        Log::Info("{}Success with veltra id: {}", Tag, authorization_.Redact(result->veltra_id));
        // Gives later failures the full number of retries again.
        currentRetryCount_ = 0;
        // The time and the id belong together, as RegisterUser raises the stored id on the
        // strength of the stored time.
        host_.preferences.SetFloat(LastSuccessTimeKey, static_cast<float>(host_.clock.UnixSeconds()));
        host_.preferences.SetString(UserIdKey, result->veltra_id);
        OnRegisterSuccessEvent.Raise(result->veltra_id);
    } else if (const auto* error = std::get_if<VGSError>(&response)) {
        // Masked once for both uses, the log and the event. Code 12 with message "bad field" is
        // raised as "12_bad field".
        const std::string message = authorization_.Redact(error->message);
        Log::Info("{}Failed with error: {}({})!", Tag, message, error->err_code);
        OnRegisterFailedEvent.Raise(ErrorCode::MissingSomeFields,
                                    fmt::format("{}_{}", error->err_code, message));
    } else if (const auto* unreadable = std::get_if<Unreadable>(&response)) {
        Log::Warning("{}JSON exception: {}", Tag, unreadable->Reason);
        // The reason above never quotes the answer, so the answer is logged here, masked and cut
        // to length by Redact.
        Log::Error("{}VGS Parse Json Error: {}", Tag, authorization_.Redact(answer));
        OnRegisterFailedEvent.Raise(ErrorCode::ParseJsonException, "ParseJsonException");
    }
}

void VeltraGameService::onResponseFailed(const std::optional<HttpResponse>& response) {
    // While the device is online, no failure event is raised here, whatever the cause. Offline,
    // the missing response must be ruled out first, because the later branches look inside it.
    if (host_.device.IsOnline()) {
        service_.StartRoutine(retry());
    } else if (!response) {
        OnRegisterFailedEvent.Raise(ErrorCode::RequestTimeOut, "RequestTimeOut");
    } else if (response->IsNetworkError()) {
        OnRegisterFailedEvent.Raise(ErrorCode::NetworkError, "NetworkError_" + response->Error);
    } else {
        OnRegisterFailedEvent.Raise(ErrorCode::HttpError, fmt::format("HttpError_HTTP {}", response->Status));
    }
}

Routine VeltraGameService::retry() {
    // Counting from zero with MaxRetryCount at 2, the first request and two retries can fail
    // before this point is reached. It ends with a log entry and no event.
    if (currentRetryCount_ >= settings_.MaxRetryCount)
        co_return Log::Warning("{}No more chances to retry!", Tag);
    ++currentRetryCount_;
    co_await Seconds(RetrySeconds);
    // Starts from the top, so the stored success and the connection are checked again after the
    // wait.
    RegisterUser();
}

}  // namespace zorvane
