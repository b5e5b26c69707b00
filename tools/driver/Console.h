#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace zorvane {

class Harness;

/// The driver's command language: a line of text in, a line of JSON out.
///
/// A game that quits by itself is closed as its window would be, and that command's answer has `"quit":true`.
/// From then on it can only be looked at.
class Console {
public:
    explicit Console(Harness& game) : game_(game) {}

    /// Whatever is wrong with the line is told in the answer.
    std::string Run(std::string_view line);
    /// Whether `quit` has been given.
    bool IsDone() const { return done_; }

private:
    using Json = nlohmann::ordered_json;
    class Arguments;

    Json dispatch(std::string_view line);
    void close();

    Json step(Arguments& arguments);
    Json settle(Arguments& arguments);
    template <auto Touch>
    Json touch(Arguments& arguments);
    template <auto Action>
    Json act(Arguments& arguments);
    Json tap(Arguments& arguments);
    Json type(Arguments& arguments);
    Json clock(Arguments& arguments);
    Json push(Arguments& arguments);
    Json shot(Arguments& arguments);
    Json state(Arguments& arguments);
    Json outbox(Arguments& arguments);
    Json quit(Arguments& arguments);

    Harness& game_;
    bool closed_ = false;
    bool done_ = false;
};

}  // namespace zorvane
