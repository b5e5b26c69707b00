#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string Url;
    HttpHeaders Headers;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> Body;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int Status = 0;
    /// Why no whole answer came; empty when one did, whatever its status.
    std::string Error;
    HttpHeaders Headers;
    std::string Body;

    bool IsNetworkError() const { return !Error.empty(); }
    bool IsHttpError() const { return Status >= 400; }
    bool Failed() const { return IsNetworkError() || IsHttpError(); }
    /// Empty when there is none. The case of the name does not matter.
    std::string_view Header(std::string_view name) const;
};

/// A request under way, for a routine to wait on. It fills as a frame begins, and may be dropped at any time.
using HttpExchange = std::shared_ptr<const std::optional<HttpResponse>>;

/// The web. No call blocks, and redirects are not followed.
class Http {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~Http() = default;

    /// `done` runs once, on the main thread as a later frame begins, even if the sender is gone by then.
    virtual void Send(HttpRequest request, Completion done) = 0;

    HttpExchange Start(HttpRequest request);
};

}  // namespace zorvane
