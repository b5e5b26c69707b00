/*
 * Turns raw HTTP answers into the fields that callers of the cloud requests read. The body is
 * decoded once, and the message, data and nested error are taken from that result. Bodies that are
 * not JSON objects leave the message empty and the data unset instead of failing. A response whose
 * nested error reports an invalid access token also calls the controller.
 */
#include "services/dormant/cloud/CloudResponse.h"

#include <algorithm>

#include "engine/base/Parse.h"
#include "platform/Http.h"
#include "services/dormant/cloud/CloudController.h"
#include "services/dormant/cloud/MDebug.h"
#include "services/helpers/JsonObjectExtensions.h"

namespace zorvane::Cloud {
namespace {

using JsonObjectExtensions::parseJsonKey;
using JsonObjectExtensions::parseJsonString;

Json decode(std::string_view text) {
    Json decoded = Json::parse(text, nullptr, /*allow_exceptions*/ false);
    return decoded.is_discarded() ? Json() : decoded;
}

std::string messageOf(const Json& decoded) {
    return decoded.is_object() ? parseJsonString(decoded, "message") : "";
}

/// The member holds JSON of its own, as text.
std::optional<ErrorMessage> errorMessageOf(const Json& decoded) {
    // A missing member is normal and passes silently; one that is there but cannot be read is
    // logged below.
    if (!decoded.is_object() || !decoded.contains("errorMessage")) return std::nullopt;
    const Json& member = parseJsonKey(decoded, "errorMessage");
    // A member holding the text {"message":"x","code":"12"} is decoded a second time and gives the
    // message "x" with code 12.
    const Json inner = member.is_string() ? decode(member.get<std::string>()) : Json();
    const auto code = inner.is_object() ? ParseInteger(parseJsonString(inner, "code")) : std::nullopt;
    // The range is tested before the cast, since a larger number would not fit the int.
    if (!code || *code < INT32_MIN || *code > INT32_MAX) {
        MDebug::Log("[Cloud] Cannot parse errorMessage");
        return std::nullopt;
    }
    return ErrorMessage{parseJsonString(inner, "message"), static_cast<int>(*code)};
}

}  // namespace

std::optional<std::string> StatusCodeOf(const HttpResponse& exchange) {
    // Older servers put the whole status line in this header; without it, the status itself serves.
    std::string status(exchange.Header("STATUS"));
    // A status of zero or less is no status, so the result is then empty.
    if (status.empty() && exchange.Status > 0) status = std::to_string(exchange.Status);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Finds the first three digits in a row: "HTTP/1.1 404 Not Found" gives "404", as the dot
    // breaks up "1.1". Text shorter than three characters never enters the loop.
    for (std::size_t i = 0; i + 3 <= status.size(); ++i) {
        if (std::all_of(status.begin() + i, status.begin() + i + 3, isDigit)) return status.substr(i, 3);
    }
    return std::nullopt;
}

void CloudResponse::parseResponse(const HttpResponse& exchange) {
    responseRaw = exchange.Body;
    responseDecodedJson = decode(responseRaw);
    responseCode = StatusCodeOf(exchange);
    if (responseDecodedJson.is_object()) responseData = responseDecodedJson;
    responseMessage = messageOf(responseDecodedJson);
    responseErrorMessage = errorMessageOf(responseDecodedJson);
    // There may be no controller when a response is parsed, so the instance is tested before the
    // call.
    if (responseErrorMessage &&
        responseErrorMessage->code == CloudCode::AUTHENTICATION_INVALID_ACCESS_TOKEN &&
        CloudController::Instance) {
        CloudController::Instance->AccessTokenRefresh();
    }
}

CloudResponse CloudResponse::build(const HttpResponse& exchange) {
    CloudResponse response;
    response.parseResponse(exchange);
    return response;
}

void CloudError::parseResponse(const HttpResponse& exchange) {
    responseError = exchange.Error;
    responseErrorCode = StatusCodeOf(exchange);
    responseRaw = exchange.Body;
    responseDecodedJson = decode(responseRaw);
    responseMessage = messageOf(responseDecodedJson);
}

std::optional<Json> CloudError::parseResponseData() const {
    if (!responseDecodedJson.is_object()) return std::nullopt;
    const Json& errors = parseJsonKey(responseDecodedJson, "error");
    // Only an array counts as error data; an "error" of another kind gives nothing.
    return errors.is_array() ? std::optional(errors) : std::nullopt;
}

CloudResponse CloudError::build(const HttpResponse& exchange) {
    return CloudResponse::build(exchange);
}

void CloudGetCountryResponse::parseResponse(const HttpResponse& exchange) {
    // Must run first, because it fills the responseData read below. Without a JSON object in the
    // body, both country fields are left as they were.
    CloudResponse::parseResponse(exchange);
    if (!responseData) return;
    IsoCountryCode = JsonObjectExtensions::tryParseJsonString(*responseData, "countryCode");
    CountryName = JsonObjectExtensions::tryParseJsonString(*responseData, "country");
}

}  // namespace zorvane::Cloud
