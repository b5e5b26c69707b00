#pragma once

#include <functional>

#include "platform/Http.h"

namespace zorvane {

/// A real web server on this machine, which answers as it is told and remembers what it was asked.
class LoopbackServer {
public:
    enum class Security { Plain, SelfSigned };
    enum class Manner {
        Prompt,
        Dropped,  ///< The connection breaks in the middle of the body.
        Held,     ///< Silence, until `Release`.
    };

    struct Reply {
        int Status = 200;
        std::string Body;
        HttpHeaders Headers;
        Manner How = Manner::Prompt;
    };

    struct Request {
        std::string Method;
        HttpHeaders Headers;
        std::string Body;
    };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    std::string Url(std::string_view path = "") const;
    /// For the requests to come. A path with no reply is not found.
    void Answer(const std::string& path, Reply reply);
    /// Lets every reply go that is being held.
    void Release();
    std::vector<Request> Requests(const std::string& path) const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

/// Repeats `step` until `done`, for as much real time as a request could need. False when that was not
/// enough.
bool PollUntil(
    const std::function<bool()>& done, const std::function<void()>& step = [] {});

}  // namespace zorvane
