/*
 * Takes cloud requests into two queues, posts them and waits for each answer in a routine of its
 * own. The priority queue is emptied first, then the regular queue as far as the shared count
 * allows. Each routine polls its exchange until an answer or the timeout, then reports to one of
 * the two callbacks.
 */
#include "services/dormant/cloud/CloudController.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "platform/Platform.h"
#include "services/dormant/cloud/MDebug.h"
#include "shell/Global.h"

namespace zorvane::Cloud {
namespace {

constexpr float PollSeconds = 0.2f;
constexpr int QueueBudget = 4;

}  // namespace

CloudController::CloudController(SceneObject& object, Settings settings)
    : Component(object), settings_(std::move(settings)) {
    Instance = this;
}

CloudController::~CloudController() {
    // Another controller may have taken the place since, and its pointer must not be cleared.
    if (Instance == this) Instance = nullptr;
}

void CloudController::processRequest(std::string url, std::function<std::string()> payload,
                                     HttpHeaders headers, CloudRequest::Callback onSuccess,
                                     CloudRequest::Callback onFailure, RequestType requestType) {
    // Each request brings one unit and sendRequest takes one back. From a count of 0 with empty
    // queues, a regular request raises it to 1, is sent by processQueue below and leaves it at 0.
    ++itemsToProcess_;
    const bool authenticated =
        requestType == RequestType::QueueAuthenticated || requestType == RequestType::SendAuthenticated;
    CloudRequest request{std::move(url),       std::move(payload),   std::move(headers),
                         std::move(onSuccess), std::move(onFailure), authenticated};
    switch (requestType) {
        case RequestType::QueueAuthenticated:
        case RequestType::QueueAnonymous: requestQueue_.push_back(std::move(request)); break;
        case RequestType::SendAnonymous:
        case RequestType::SendAuthenticated: priorityQueue_.push_back(std::move(request)); break;
    }
    processQueue();
}

void CloudController::processQueue() {
    while (!priorityQueue_.empty()) sendFirst(priorityQueue_, "priority");
    while (itemsToProcess_ > 0 && !requestQueue_.empty()) sendFirst(requestQueue_, "regular");
}

void CloudController::sendFirst(std::deque<CloudRequest>& queue, std::string_view name) {
    MDebug::Log(fmt::format("[Cloud] Processing {} queue [1 / {}] itemsToProcess: {}", name, queue.size(),
                            itemsToProcess_));
    // Taken off first: an answer's callback may queue more.
    const CloudRequest request = std::move(queue.front());
    queue.pop_front();
    sendRequest(request);
}

void CloudController::startProcessingQueue() {
    // Sets the count rather than adding to it: with six regular requests waiting and no priority
    // ones, four go and two stay.
    itemsToProcess_ = QueueBudget;
    processQueue();
}

bool CloudController::sendRequest(const CloudRequest& request) {
    HttpRequest post{request.url, request.headers, request.payload ? request.payload() : ""};
    // The callbacks are copied into the routine, because the request belongs to sendFirst and is
    // gone before the answer comes.
    Object().StartRoutine(waitForResponse(Global::Instance->Host->http.Start(std::move(post)),
                                          request.onSuccess, request.onFailure));
    --itemsToProcess_;
    return true;
}

void CloudController::AccessTokenRefresh() {
    MDebug::Log("[Cloud] Refreshing access token");
}

Routine CloudController::waitForResponse(HttpExchange exchange, CloudRequest::Callback onSuccess,
                                         CloudRequest::Callback onFailure) {
    startActivity();
    float timeout = C::CloudTimeOut;
    // With 60 seconds and a step of 0.2, this makes about 300 polls before giving up.
    while (!*exchange && timeout > 0) {
        co_await UnscaledSeconds(PollSeconds);
        timeout -= PollSeconds;
    }

    const std::optional<HttpResponse>& response = *exchange;
    if (response && response->IsNetworkError()) {
        // Each way out ends the activity before its callback, so isActive no longer counts this
        // request when the callback asks.
        endActivity();
        if (onFailure) onFailure(&*response);
    } else if (timeout <= 0) {
        exchange.reset();
        endActivity();
        // Null tells the callback that no answer came in time.
        if (onFailure) onFailure(nullptr);
    } else {
        MDebug::Log("[Cloud] Response: " + response->Body);
        endActivity();
        // The status is not looked at here, so the callback must check it. The pointer leads into
        // this routine's exchange and must not be kept.
        if (onSuccess) onSuccess(&*response);
    }
}

}  // namespace zorvane::Cloud
