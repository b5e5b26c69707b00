/*
 * Sends feedback as JSON and keeps one copy in a single preference slot until an answer arrives.
 * PostFeedback fills the slot before it starts a request, and the constructor sends whatever an
 * earlier run left there. Several requests may be under way at once and share the slot, so
 * sendFeedback looks at what it holds before changing it.
 */
#include "ops/backend/FeedbackManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "ops/NativeHelper.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Preferences.h"

namespace zorvane {
namespace {

constexpr std::string_view PendingKey = "PENDING_FEEDBACK";
constexpr int Ok = 200;

}  // namespace

FeedbackManager::FeedbackManager(std::string endPoint, IMainAppService& service)
    : feedbackEndPoint_(std::move(endPoint)), service_(service) {
    std::string pending = pendingFeedback();
    if (pending.empty()) return;
    if (!CanSend()) {
        Log::Info("A stored feedback waits for a feedback address");
        return;
    }
    Log::Info("Sending pending feedback...");
    // The slot is not cleared here; sendFeedback does that once there is an answer.
    service_.StartRoutine(sendFeedback(std::move(pending)));
}

void FeedbackManager::PostFeedback(std::string_view email, std::string_view message, int rating,
                                   std::string_view version) {
    if (!CanSend()) return Log::Warning("Feedback has no address to go to, and is not sent");
    using Json = nlohmann::ordered_json;
    const DeviceFacts& facts = host_.device.Facts();
    const Json request{
        {"email", email},
        {"feedback", message},
        {"rating", rating},
        {"os", "android"},
        {"device", facts.Model},
        {"osVersion", facts.OperatingSystem},
        {"packageName", facts.PackageName},
        {"projectName", facts.ProductName},
        {"country", NativeHelper::GetCountryCode(host_.device)},
        {"version", version},
        {"timestamp", host_.clock.UnixSeconds()},
    };
    // Invalid UTF-8 in the player's text is replaced, where the default handler would throw.
    std::string json = request.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Stored and flushed before the request starts, so that the text survives if the app is closed
    // before the answer.
    savePendingFeedback(json);
    service_.StartRoutine(sendFeedback(std::move(json)));
}

Routine FeedbackManager::sendFeedback(std::string json) {
    // The request gets a copy, because the text is needed again below to compare with the slot or
    // to refill it.
    HttpRequest request{feedbackEndPoint_, {{"Content-Type", "application/json"}}, json};
    const HttpExchange exchange = host_.http.Start(std::move(request));
    const std::optional<HttpResponse>& response = *exchange;
    while (!response) co_await NextFrame();

    // A newer text may have taken the slot by now, and may have left it again.
    if (response->Failed()) {
        Log::Warning("Cannot send feedback now: {}",
                     response->IsNetworkError() ? response->Error : std::to_string(response->Status));
        // A newer text in the slot is left alone. If A is sent, then B replaces it and is
        // delivered, the slot is empty when A fails, and A is put back.
        if (pendingFeedback().empty()) savePendingFeedback(json);
        co_return;
    }
    // Cleared only if it still holds this very text: when A is answered while B waits there, B
    // stays.
    if (pendingFeedback() == json) host_.preferences.DeleteKey(PendingKey);
    // By now the text has left the slot, so an unfailed answer with a status other than 200 is
    // logged but not sent again.
    if (response->Status == Ok) co_return Log::Info("Send feedback finished!");
    Log::Info("Send feedback error with response code: {}", response->Status);
}

std::string FeedbackManager::pendingFeedback() const {
    return host_.preferences.GetString(PendingKey);
}

void FeedbackManager::savePendingFeedback(std::string_view json) {
    host_.preferences.SetString(PendingKey, json);
    host_.preferences.Flush();
}

}  // namespace zorvane
