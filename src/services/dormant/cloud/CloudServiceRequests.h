#pragma once

#include "services/dormant/cloud/CloudRequests.h"

namespace zorvane::Cloud {

struct FeedbackInfo {
    std::string Email;
    int Rating = 0;
    std::string Feedback;
    std::string OS;
    std::string OSVersion;
    /// Not sent: the request tells the device's model itself.
    std::string Device;
    std::string DeviceVersion;
    std::string TimeStamp;
    std::string Country;
    std::string PackageName;
    std::string ProjectName;
};

/// A player's words, to the maker's feedback service.
class CloudFeedbackRequest : public CloudAuthenticatedRequest<CloudResponse> {
public:
    CloudFeedbackRequest() { useCustomURI = true; }

    FeedbackInfo data;

    std::string uri() const override;
    RequestType requestType() const override { return RequestType::SendAuthenticated; }
    Json requestBody() const override;
};

/// Asks where the device's address is.
class CloudGetCountryRequest : public CloudAuthenticatedRequest<CloudGetCountryResponse> {
public:
    CloudGetCountryRequest() { useCustomURI = true; }

    std::string uri() const override;
    RequestType requestType() const override { return RequestType::SendAuthenticated; }
};

}  // namespace zorvane::Cloud
