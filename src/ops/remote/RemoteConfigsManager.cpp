/*
 * Fetches remote values in an endless routine and tells the service when to apply them. The
 * routine and the fetch callback share status_: the callback moves it out of Fetching, and the
 * routine then waits out the cache or the retry delay. A success also raises
 * receivedNewFetchedResult_, which CheckApplyLastFetchedConfigs consumes, and a stored preference
 * that Initialize reads in later runs.
 */
#include "ops/remote/RemoteConfigsManager.h"

#include "engine/base/Log.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace zorvane {
namespace {

// The key serves only the warning: a cache duration of 0 is logged and becomes 43200.
int positiveDuration(std::string_view key, int seconds, int fallback) {
    if (seconds > 0) return seconds;
    Log::Warning("[RemoteConfigs] {} must be more than 0 seconds, not {}; {}s is used instead", key, seconds,
                 fallback);
    return fallback;
}

}  // namespace

RemoteConfigsManager::RemoteConfigsManager(int durationCacheExpired, int durationRetryNextFetch,
                                           IMainAppService& service)
    : durationCacheExpired_(
          positiveDuration("duration_cache_expired", durationCacheExpired, DEFAULT_DURATION_CACHE_EXPIRED)),
      durationRetryNextFetch_(positiveDuration("duration_retry_next_fetch", durationRetryNextFetch,
                                               DEFAULT_DURATION_RETRY_NEXT_FETCH)),
      service_(service) {}

bool RemoteConfigsManager::IsRemoteConfigsExisted() const {
    return host_.preferences.GetInt(KEY_REMOTE_CONFIGS_EXISTED) > 0;
}

void RemoteConfigsManager::Initialize() {
    // The flag is set before any work, so a call made from within the service's callback returns
    // at once.
    if (std::exchange(isInitialized_, true)) return;
    if (IsRemoteConfigsExisted()) {
        Log::Warning("[RemoteConfigs] Active last fetched configs!");
        client_.ActivateFetched();
        // Lets the check below apply the activated values, or a later one if analytics is not
        // ready yet.
        receivedNewFetchedResult_ = true;
    } else {
        Log::Warning("[RemoteConfigs] No remote configs existed - Let apply default configs!");
        service_.ShouldApplyFetchedConfigs();
    }
    CheckApplyLastFetchedConfigs();
}

// While analytics is not ready the flag stays raised, so this has to be called again afterwards. A
// finished fetch does not call it either.
void RemoteConfigsManager::CheckApplyLastFetchedConfigs() {
    if (!IsRemoteConfigsExisted() || !service_.IsAnalyticsReady() || !receivedNewFetchedResult_) return;
    Log::Info("[RemoteConfigs] Apply last fetched remote configs!");
    service_.ShouldApplyFetchedConfigs();
    receivedNewFetchedResult_ = false;
}

void RemoteConfigsManager::Run() {
    if (!task_.IsRunning()) task_ = service_.StartRoutine(remoteConfigsTask());
}

Routine RemoteConfigsManager::remoteConfigsTask() {
    while (true) {
        if (status_ == RemoteConfigsStatus::FetchedSuccess) {
            Log::Info("[RemoteConfigs] Waiting for cached expired: {}s", durationCacheExpired_);
            co_await Seconds(static_cast<float>(durationCacheExpired_));
            status_ = RemoteConfigsStatus::ShouldFetch;
        } else if (status_ == RemoteConfigsStatus::ShouldFetch) {
            // nextFetchTime_ starts at 0, so the first fetch does not wait. After a failure at
            // 1000 with a retry delay of 300 it is 1300, and a check at 1001 waits 299 seconds.
            if (const std::int64_t remaining = nextFetchTime_ - host_.clock.UnixSeconds(); remaining > 0) {
                Log::Info("[RemoteConfigs] Waiting for next fetch time: {}s", remaining);
                co_await Seconds(static_cast<float>(remaining));
            }
            fetchRemoteConfigsAsync();
        }
        // While a fetch is under way neither branch runs, and this yield keeps the loop from
        // spinning.
        co_await NextFrame();
    }
}

void RemoteConfigsManager::fetchRemoteConfigsAsync() {
    Log::Info("[RemoteConfigs] FetchRemotConfigsAsync");
    // Set before the request, so that it cannot overwrite the status that the completion sets.
    status_ = RemoteConfigsStatus::Fetching;
    lastFetchTimeStamp_ = host_.clock.UnixSeconds();
    client_.Fetch(durationCacheExpired_,
                  relay_.To([this](FetchResult result) { fetchRemoteConfigsComplete(result); }));
}

void RemoteConfigsManager::fetchRemoteConfigsComplete(FetchResult result) {
    // Set whatever the result; only lastSuccessfulFetchTimeStamp_ tells that a fetch succeeded.
    isFirstFetchCompleted_ = true;
    const std::int64_t now = host_.clock.UnixSeconds();
    switch (result.Status) {
        case FetchStatus::Success:
            Log::Info("[RemoteConfigs] FetchRemoteConfigsComplete => ActivateFetched!");
            host_.preferences.SetInt(KEY_REMOTE_CONFIGS_EXISTED, 1);
            lastSuccessfulFetchTimeStamp_ = now;
            client_.ActivateFetched();
            status_ = RemoteConfigsStatus::FetchedSuccess;
            receivedNewFetchedResult_ = true;
            break;
        case FetchStatus::Failure:
            status_ = RemoteConfigsStatus::ShouldFetch;
            // A failure at 1000 allows the next fetch at 2800 when throttled, or at 1300 with the
            // default retry delay.
            nextFetchTime_ = now + (result.Reason == FetchFailureReason::Throttled ? DURATION_THROTTLED_WAIT
                                                                                   : durationRetryNextFetch_);
            Log::Info("[RemoteConfigs] FetchRemoteConfigs failed with reason: {}", NameOf(result.Reason));
            break;
        // The status stays Fetching, so the loop starts no second request.
        case FetchStatus::Pending:
            Log::Info("[RemoteConfigs] Fetch status: {} ({})", NameOf(result.Status), NameOf(result.Reason));
            break;
    }
}

}  // namespace zorvane
