#pragma once

#include <functional>
#include <string>

#include "platform/Http.h"

namespace zorvane::Cloud {

/// The first two wait in the regular queue, the others go at once.
enum class RequestType {
    QueueAuthenticated = 10,
    QueueAnonymous = 20,
    SendAnonymous = 30,
    SendAuthenticated = 40
};

namespace C {
/// Seconds.
inline constexpr float CloudTimeOut = 60;
}  // namespace C

/// A request as the queues hold it. Its callbacks are handed the answer, or nothing when none came in time.
struct CloudRequest {
    using Callback = std::function<void(const HttpResponse*)>;

    std::string url;
    /// Makes the body as the request goes.
    std::function<std::string()> payload;
    HttpHeaders headers;
    Callback onSuccess;
    Callback onFailure;
    bool requiresAuthentication = false;
};

}  // namespace zorvane::Cloud
