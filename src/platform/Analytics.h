#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "engine/base/Log.h"
#include "platform/Parameters.h"

namespace zorvane {

/// The primary analytics service.
class Analytics {
public:
    /// Parameters whose meaning the service knows.
    static constexpr const char* ValueParameter = "value";
    static constexpr const char* CurrencyParameter = "currency";

    virtual ~Analytics() = default;

    /// Finds out whether the service can run on this device. The answer may come from any thread.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void EnableCollection(Log::Level logLevel) = 0;

    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCurrentScreen(std::string_view name, std::string_view screenClass) = 0;
};

/// A second analytics service, which takes nothing but text.
class SecondaryAnalytics {
public:
    struct Settings {
        std::string ApiKey;
        std::chrono::milliseconds ContinueSession{};
        bool ReportCrashes = false;
        Log::Level LogLevel = Log::Level::Error;
    };

    virtual ~SecondaryAnalytics() = default;

    virtual void Start(const Settings& settings) = 0;
    virtual void LogEvent(std::string_view name, const TextParameters& parameters) = 0;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetUserId(std::string_view id) = 0;
};

}  // namespace zorvane
