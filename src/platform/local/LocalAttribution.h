#pragma once

#include "platform/Attribution.h"
#include "platform/local/Journal.h"

namespace zorvane {

/// Writes each event to a journal, with its token for a name. It never learns where an install came from.
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(Journal& journal) : journal_(journal) {}

    void Start(Settings settings) override { settings_ = std::move(settings); }
    void TrackEvent(std::string_view token) override {
        const bool kept = journal_.Record(token, {{"app_token", settings_.AppToken}});
        const auto& answer = kept ? settings_.EventSuccess : settings_.EventFailure;
        if (answer) answer({.EventToken = std::string(token)});
    }
    AttributionSource Source() const override { return {}; }

private:
    Journal& journal_;
    Settings settings_;
};

/// Shares that journal, where its names begin with "second/".
class LocalSecondAttribution final : public SecondAttribution {
public:
    explicit LocalSecondAttribution(Journal& journal) : journal_(journal) {}

    void SetConversionHandler(std::function<void(std::string)>) override {}
    void Start(const Settings& settings) override {
        journal_.Record("second/Start", {{"app_id", settings.AppId},
                                         {"seconds_between_sessions", settings.SecondsBetweenSessions}});
    }
    void SendEvent(std::string_view name, const TextParameters& values) override {
        journal_.Record("second/" + std::string(name), {values.begin(), values.end()});
    }

private:
    Journal& journal_;
};

}  // namespace zorvane
