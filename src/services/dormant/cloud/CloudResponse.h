#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace zorvane {
struct HttpResponse;
}

namespace zorvane::Cloud {

using Json = nlohmann::ordered_json;

/// The service's own error codes, as its answers carry them.
namespace CloudCode {
inline constexpr int DATA_NOT_FOUND = 304;
inline constexpr int DATA_VERSION_INVALID = 400;
inline constexpr int AUTHENTICATION_INVALID_ACCESS_TOKEN = 401;
inline constexpr int DATA_NOTHING_CHANGED = 404;
inline constexpr int DATA_OUT_OF_DATED = 405;
inline constexpr int SOCIAL_ALREADY_LINKED = 601;
inline constexpr int SOCIAL_CREDENTIAL_EXPIRED = 602;
inline constexpr int SOCIAL_CREDENTIAL_INVALID = 603;
}  // namespace CloudCode

struct ErrorMessage {
    std::string message;
    int code = 0;
};

/// An answer that came in time. Its status is only read, never judged: callers look at `responseCode`.
class CloudResponse {
public:
    virtual ~CloudResponse() = default;

    /// The three digits of the status, when there is one.
    std::optional<std::string> responseCode;
    std::string responseRaw;
    /// Null when the answer is not JSON.
    Json responseDecodedJson;
    /// Only when the answer is a JSON object.
    std::optional<Json> responseData;
    std::string responseMessage;
    std::optional<ErrorMessage> responseErrorMessage;

    /// Typed answers read their own members after these.
    virtual void parseResponse(const HttpResponse& exchange);

    static CloudResponse build(const HttpResponse& exchange);
};

/// A request that failed, or got no answer in time.
class CloudError {
public:
    std::string responseRaw;
    /// Why the request failed.
    std::string responseError;
    std::optional<std::string> responseErrorCode;
    std::string responseMessage;
    Json responseDecodedJson;

    void parseResponse(const HttpResponse& exchange);
    /// The answer's list of errors, when it has one.
    std::optional<Json> parseResponseData() const;

    static CloudResponse build(const HttpResponse& exchange);
};

/// Where the device's address appears to be.
class CloudGetCountryResponse : public CloudResponse {
public:
    std::string IsoCountryCode;
    std::string CountryName;

    void parseResponse(const HttpResponse& exchange) override;
};

/// The first group of three digits in the status, if there is one.
std::optional<std::string> StatusCodeOf(const HttpResponse& exchange);

}  // namespace zorvane::Cloud
