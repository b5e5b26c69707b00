/*
 * Finds answer headers, and wraps Send in a shared slot that a caller can poll or drop.
 */
#include "platform/Http.h"

#include "engine/base/Parse.h"

namespace zorvane {

std::string_view HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        // The first match wins, and the view points into this response.
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return {};
}

HttpExchange Http::Start(HttpRequest request) {
    const auto exchange = std::make_shared<std::optional<HttpResponse>>();
    Send(std::move(request), [exchange](HttpResponse response) { *exchange = std::move(response); });
    return exchange;
}

}  // namespace zorvane
