#pragma once

#include <deque>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "services/dormant/cloud/CloudRequest.h"

namespace zorvane::Cloud {

/// Sends the cloud requests, one POST each: those of the priority queue at once, those of the regular queue
/// while its budget lasts. Each waits a minute at most for its answer.
class CloudController : public Component {
public:
    /// Where the requests go. None of them is part of the program.
    struct Settings {
        std::string baseURL;
        /// The feedback service's root: its endpoint is below it.
        std::string FeedbackRoot;
        std::string CountryURL;
    };

    static inline CloudController* Instance = nullptr;

    CloudController(SceneObject& object, Settings settings);
    ~CloudController() override;

    const Settings& GetSettings() const { return settings_; }

    /// A request that will go through this controller.
    template <class T>
    static T getRequest() {
        T request;
        request.setController(Instance);
        return request;
    }

    void processRequest(std::string url, std::function<std::string()> payload, HttpHeaders headers,
                        CloudRequest::Callback onSuccess, CloudRequest::Callback onFailure,
                        RequestType requestType);
    void processQueue();
    void startProcessingQueue();
    void finishProcessingQueue() { itemsToProcess_ = 0; }
    bool sendRequest(const CloudRequest& request);

    /// Whether any request is waiting for its answer.
    bool isActive() const { return activeRequests_ > 0; }
    void startActivity() { ++activeRequests_; }
    void endActivity() { --activeRequests_; }
    void AccessTokenRefresh();

private:
    Routine waitForResponse(HttpExchange exchange, CloudRequest::Callback onSuccess,
                            CloudRequest::Callback onFailure);
    void sendFirst(std::deque<CloudRequest>& queue, std::string_view name);

    Settings settings_;
    int activeRequests_ = 0;
    int itemsToProcess_ = 0;
    std::deque<CloudRequest> requestQueue_;
    std::deque<CloudRequest> priorityQueue_;
};

}  // namespace zorvane::Cloud
