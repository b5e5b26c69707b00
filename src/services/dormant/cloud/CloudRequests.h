/*
 * Gives cloud calls a typed front: a subclass supplies the address, body and queue, and
 * sendRequest turns them into a plain request for the controller. The caller's two functions are
 * wrapped so that the raw answer is parsed into a TResponse or a CloudError first. TResponse must
 * be default constructible and have a parseResponse that takes the HttpResponse.
 */
#pragma once

#include <functional>

#include "services/dormant/cloud/CloudController.h"
#include "services/dormant/cloud/CloudResponse.h"
#include "services/dormant/cloud/MDebug.h"

namespace zorvane::Cloud {

/// A request that builds its JSON body and reads its answer as a `TResponse`. Make one with
/// `CloudController::getRequest`.
template <class TResponse>
class CloudUnauthenticatedRequest {
public:
    using OnSuccess = std::function<void(TResponse&)>;
    using OnFailure = std::function<void(CloudError&)>;

    virtual ~CloudUnauthenticatedRequest() = default;

    virtual std::string uri() const { return ""; }
    virtual RequestType requestType() const { return RequestType::QueueAnonymous; }
    virtual Json requestBody() const { return Json::object(); }
    virtual std::string requestJson() const {
        return requestBody().dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    virtual std::string body() const {
        std::string json = requestJson();
        MDebug::Log("---Body: " + json);
        return json;
    }
    virtual const HttpHeaders& headers() const { return requestHeaders; }
    virtual void setController(CloudController* controller) { this->controller = controller; }

    virtual void sendRequest(OnSuccess onSuccess, OnFailure onFailure) {
        if (!controller) {
            MDebug::Log(
                "Request did not have a controller. Please use CloudController.getRequest<T>() to construct "
                "your "
                "CloudRequests");
            controller = CloudController::Instance;
            // With no controller at all the request is dropped, and neither callback runs.
            if (!controller) return;
        }
        // A custom address is used whole. Otherwise uri() is joined to the base as it stands, with
        // no slash added, so one of the two must bring it.
        std::string url = useCustomURI ? uri() : controller->GetSettings().baseURL + uri();
        // The body is made now and logged as it goes: the request itself may be gone by then.
        auto payload = [json = requestJson()] {
            MDebug::Log("---Body: " + json);
            return json;
        };
        controller->processRequest(std::move(url), std::move(payload), headers(),
                                   succeeded(std::move(onSuccess)), failed(std::move(onFailure)),
                                   requestType());
    }

protected:
    // Not owned; the controller must still exist when sendRequest is called.
    CloudController* controller = nullptr;
    HttpHeaders requestHeaders{{"Content-Type", "application/json"}};
    bool useCustomURI = false;

private:
    // Static, so the callback holds the caller's function and not this request, which may be gone
    // when the answer comes.
    static CloudRequest::Callback succeeded(OnSuccess onSuccess) {
        return [onSuccess = std::move(onSuccess)](const HttpResponse* exchange) {
            TResponse response;
            // The controller calls success only with an answer, so the pointer is not tested.
            response.parseResponse(*exchange);
            // The response lives only for this call; a caller who needs it later must copy it.
            if (onSuccess) onSuccess(response);
        };
    }

    static CloudRequest::Callback failed(OnFailure onFailure) {
        return [onFailure = std::move(onFailure)](const HttpResponse* exchange) {
            CloudError error;
            if (exchange) {
                MDebug::Log("[Cloud] Error: " + exchange->Error + " Response: " + exchange->Body);
                error.parseResponse(*exchange);
            } else {
                MDebug::Log("[Cloud] Request timed out.");
                // A timeout leaves no answer to parse, so the fields are filled in by hand and
                // onFailure can read them like those of an answered request.
                error.responseError = "Request timed out.";
                error.responseErrorCode = "444";
                error.responseRaw = "{}";
                error.responseMessage = "Request timed out.";
            }
            if (onFailure) onFailure(error);
        };
    }
};

/// The same, for a service that wants to know who asks.
template <class TResponse>
class CloudAuthenticatedRequest : public CloudUnauthenticatedRequest<TResponse> {};

}  // namespace zorvane::Cloud
