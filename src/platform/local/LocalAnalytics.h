/*
 * Stands in for analytics and crash reporting by turning calls into journal records. The services
 * hold only a reference to a journal, which must outlive them. Given the same journal, they stay
 * apart through the prefixes of their record names.
 */
#pragma once

#include "platform/Analytics.h"
#include "platform/local/Journal.h"

namespace zorvane {

/// Writes events to a journal under their own names, and everything else under the name of the call.
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(Journal& journal) : journal_(journal) {}

    // Answers at once, inside the call, and always reports success.
    void CheckDependencies(std::function<void(bool)> done) override { done(true); }
    void EnableCollection(Log::Level) override {}

    void LogEvent(std::string_view name, const Parameters& parameters) override {
        // The result of Record is dropped, so an event that the journal cannot keep is lost
        // without a word to the caller.
        journal_.Record(name, parameters);
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        // The property's name becomes the parameter's key, so setting "level" to "7" is kept as
        // {"level": "7"}.
        journal_.Record("SetUserProperty", {{std::string(name), std::string(value)}});
    }
    void SetUserId(std::string_view id) override { journal_.Record("SetUserId", {{"id", std::string(id)}}); }
    void SetCurrentScreen(std::string_view name, std::string_view screenClass) override {
        journal_.Record("SetCurrentScreen",
                        {{"name", std::string(name)}, {"class", std::string(screenClass)}});
    }

private:
    Journal& journal_;
};

/// Shares the primary service's journal, where its names begin with "secondary/".
class LocalSecondaryAnalytics final : public SecondaryAnalytics {
public:
    explicit LocalSecondaryAnalytics(Journal& journal) : journal_(journal) {}

    void Start(const Settings& settings) override {
        // Stored as a plain number; the key carries the unit.
        journal_.Record("secondary/Start", {{"continue_session_ms", settings.ContinueSession.count()}});
    }
    void LogEvent(std::string_view name, const TextParameters& parameters) override {
        // The text parameters are copied into the journal's own parameter type, whose values can
        // also be of other types.
        journal_.Record("secondary/" + std::string(name), {parameters.begin(), parameters.end()});
    }

private:
    Journal& journal_;
};

// Keeps only the user's id, under a name that begins with "crashes/"; no crash is caught here.
class LocalCrashReporter final : public CrashReporter {
public:
    explicit LocalCrashReporter(Journal& journal) : journal_(journal) {}

    void SetUserId(std::string_view id) override {
        journal_.Record("crashes/SetUserId", {{"id", std::string(id)}});
    }

private:
    Journal& journal_;
};

}  // namespace zorvane
