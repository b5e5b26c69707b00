/*
 * Fetches named values as JSON over HTTP and answers typed lookups from them. Fetched values wait
 * in a set of their own until ActivateFetched copies them to the active one, so a fetch alone
 * changes no answer. Lookups try the active set and then the defaults. A good answer is also
 * cached on disk, and Configure reads it back so that a later run can use it and skip a request
 * while it is recent.
 */
#include "platform/local/LocalRemoteValues.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace zorvane {
namespace {

/// The time of the fetch on a line of its own, and then the answer as it came.
constexpr std::string_view CacheFile = "remote-values.cache";
constexpr int Ok = 200;
constexpr int TooManyRequests = 429;

}  // namespace

std::optional<RemoteValueTexts> ParseRemoteValues(std::string_view json) {
    // With exceptions off, broken text gives a discarded value, which is not an object either, so
    // one test covers both cases.
    const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions*/ false);
    if (!object.is_object()) return std::nullopt;
    RemoteValueTexts values;
    for (const auto& member : object.items()) {
        const auto& value = member.value();
        if (value.is_string()) values[member.key()] = value.get<std::string>();
        // Numbers and truth values are kept as their JSON text, such as 5 or true, and parsed
        // again on lookup.
        if (value.is_number() || value.is_boolean()) values[member.key()] = value.dump();
    }
    return values;
}

void LocalRemoteValues::Configure(std::string address, const Parameters& defaults) {
    address_ = std::move(address);
    for (const auto& [key, value] : defaults) defaults_[key] = TextOf(value);
    loadCache();
}

void LocalRemoteValues::loadCache() {
    const auto cache = files_.Read(CacheFile);
    if (!cache) return;
    // Without a line break the whole text counts as the time and nothing is left to parse, so the
    // file is rejected. Otherwise the break stays in front of the JSON, where it is mere white
    // space.
    const std::string_view time = std::string_view(*cache).substr(0, cache->find('\n'));
    auto values = ParseRemoteValues(std::string_view(*cache).substr(time.size()));
    if (!values) return Log::Warning("Ignoring {}: it is damaged", CacheFile);
    fetched_ = std::move(*values);
    fetchedAt_ = ParseInteger(time);
}

void LocalRemoteValues::Fetch(int cacheSeconds, std::function<void(FetchResult)> done) {
    if (address_.empty()) return done({FetchStatus::Pending});
    const std::int64_t now = clock_.UnixSeconds();
    // With 3600 seconds allowed and the time at 10000, a fetch made at 6401 still serves but one
    // at 6400 does not. A fetch time in the future, as after the clock is set back, does not count
    // as recent.
    if (fetchedAt_ && *fetchedAt_ <= now && *fetchedAt_ > now - cacheSeconds)
        return done({FetchStatus::Success});

    // The response may outlive this object, so the callback goes through a handle, and done is not
    // called once that is empty.
    http_.Send({address_}, [self = Handle(*this), done = std::move(done)](const HttpResponse& response) {
        if (self) done(self->take(response));
    });
}

FetchResult LocalRemoteValues::take(const HttpResponse& response) {
    if (response.Status == TooManyRequests) return {FetchStatus::Failure, FetchFailureReason::Throttled};
    auto values = response.Status == Ok ? ParseRemoteValues(response.Body) : std::nullopt;
    if (!values) return {FetchStatus::Failure, FetchFailureReason::Error};

    fetched_ = std::move(*values);
    fetchedAt_ = clock_.UnixSeconds();
    // Written only after the body has parsed, so a bad answer leaves the earlier cache in place.
    files_.Write(CacheFile, fmt::format("{}\n{}", *fetchedAt_, response.Body));
    return {FetchStatus::Success};
}

template <class Value>
Value LocalRemoteValues::read(std::string_view key, std::optional<Value> (*parse)(std::string_view)) const {
    for (const RemoteValueTexts* values : {&active_, &defaults_}) {
        const auto found = values->find(key);
        if (found == values->end()) continue;
        // A value that does not parse falls through to the default; with no usable default the
        // result is an empty string, 0 or false.
        if (const auto value = parse(found->second)) return *value;
        Log::Warning("Ignoring the remote value {}: it has the wrong type", key);
    }
    return {};
}

std::string LocalRemoteValues::GetString(std::string_view key) const {
    // The type is spelled out because it cannot be deduced from a lambda.
    return read<std::string>(key, [](std::string_view text) { return std::optional(std::string(text)); });
}

std::int64_t LocalRemoteValues::GetLong(std::string_view key) const {
    return read(key, ParseInteger);
}

bool LocalRemoteValues::GetBool(std::string_view key) const {
    return read(key, ParseBoolean);
}

}  // namespace zorvane
