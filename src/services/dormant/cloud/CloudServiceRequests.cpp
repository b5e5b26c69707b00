/*
 * Builds the address and body of a feedback request and the address of a country request. Both
 * addresses start from the controller's settings and come out empty when no controller exists.
 */
#include "services/dormant/cloud/CloudServiceRequests.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "shell/Global.h"

namespace zorvane::Cloud {
namespace {

// A request without a controller of its own falls back to the shared one, which may be null too.
const CloudController::Settings* settingsOf(const CloudController* controller) {
    if (!controller) controller = CloudController::Instance;
    return controller ? &controller->GetSettings() : nullptr;
}

}  // namespace

std::string CloudFeedbackRequest::uri() const {
    const auto* settings = settingsOf(controller);
    if (!settings) return "";
    const std::string& root = settings->FeedbackRoot;
    // A root with or without its final slash gives the same address.
    return root + (root.ends_with('/') ? "" : "/") + "api/feedback";
}

// Model and version come from the host's facts, so `data.DeviceVersion` is not read.
Json CloudFeedbackRequest::requestBody() const {
    const DeviceFacts& device = Global::Instance->Host->device.Facts();
    return {
        {"email", data.Email},
        {"rating", data.Rating},
        {"feedback", data.Feedback},
        {"os", data.OS},
        {"osVersion", data.OSVersion},
        {"device", device.Model},
        {"version", device.AppVersion},
        {"timestamp", data.TimeStamp},
        {"country", data.Country},
        {"packageName", data.PackageName},
        {"projectName", data.ProjectName},
    };
}

std::string CloudGetCountryRequest::uri() const {
    const auto* settings = settingsOf(controller);
    return settings ? settings->CountryURL : "";
}

}  // namespace zorvane::Cloud
