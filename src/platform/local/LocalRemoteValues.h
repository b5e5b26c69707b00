#pragma once

#include <map>
#include <optional>

#include "engine/base/Handle.h"
#include "platform/RemoteValues.h"

namespace zorvane {

class Clock;
class Files;
class Http;
struct HttpResponse;

using RemoteValueTexts = std::map<std::string, std::string, std::less<>>;

/// The texts, numbers and truth values of a JSON object; its other members are left out. Nothing when `json`
/// is anything but an object.
std::optional<RemoteValueTexts> ParseRemoteValues(std::string_view json);

/// Fetches a JSON object from any web server, and keeps the last good one in the data folder. With no address
/// a fetch stays pending.
class LocalRemoteValues final : public RemoteValues, public Tracked {
public:
    LocalRemoteValues(Files& files, const Clock& clock, Http& http)
        : files_(files), clock_(clock), http_(http) {}

    void Configure(std::string address, const Parameters& defaults) override;
    void Fetch(int cacheSeconds, std::function<void(FetchResult)> done) override;
    void ActivateFetched() override { active_ = fetched_; }

    std::string GetString(std::string_view key) const override;
    std::int64_t GetLong(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;

private:
    void loadCache();
    FetchResult take(const HttpResponse& response);
    template <class Value>
    Value read(std::string_view key, std::optional<Value> (*parse)(std::string_view)) const;

    Files& files_;
    const Clock& clock_;
    Http& http_;
    std::string address_;
    RemoteValueTexts defaults_;
    RemoteValueTexts fetched_;
    RemoteValueTexts active_;
    std::optional<std::int64_t> fetchedAt_;
};

}  // namespace zorvane
