#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The program's log: one line a call, on standard error. Safe to use from any thread.
namespace zorvane::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

/// Sends the log somewhere else for as long as it lives.
class Redirect {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink previous_;
};

}  // namespace zorvane::Log
