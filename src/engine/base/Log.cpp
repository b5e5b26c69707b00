/*
 * Formats each message, then passes it under one mutex to the current sink, or to standard error
 * when that is empty.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace zorvane::Log {
namespace {

std::mutex mutex;
Redirect::Sink currentSink;

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    const std::string line = fmt::vformat(format, args);
    const std::scoped_lock lock(mutex);
    if (currentSink) {
        // The mutex is still held here, so a sink must not log or create a `Redirect` itself.
        currentSink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", prefixes[static_cast<int>(level)], line.c_str());
    }
}

Redirect::Redirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    previous_ = std::exchange(currentSink, std::move(sink));
}

// Puts back the sink that it replaced, so nested redirects must end in reverse order.
Redirect::~Redirect() {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(previous_);
}

}  // namespace zorvane::Log
