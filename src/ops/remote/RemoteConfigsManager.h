#pragma once

#include "ops/IMainAppService.h"
#include "platform/Relay.h"
#include "platform/RemoteValues.h"

namespace zorvane {

enum class RemoteConfigsStatus { ShouldFetch, Fetching, FetchedSuccess };

/// Keeps the remote values fresh. What one run fetches is applied by the next, so that nothing changes under
/// the player's hands. Times are in Unix seconds.
class RemoteConfigsManager {
public:
    static constexpr int DURATION_THROTTLED_WAIT = 1800;
    static constexpr std::string_view KEY_REMOTE_CONFIGS_EXISTED = "REMOTE_CONFIGS_EXISTED";
    /// What a wait of no length or less in the settings becomes: the loop would otherwise ask again every
    /// few frames.
    static constexpr int DEFAULT_DURATION_CACHE_EXPIRED = 43200;
    static constexpr int DEFAULT_DURATION_RETRY_NEXT_FETCH = 300;

    RemoteConfigsManager(int durationCacheExpired, int durationRetryNextFetch, IMainAppService& service);

    bool IsInitialized() const { return isInitialized_; }
    /// A fetch has succeeded on this install.
    bool IsRemoteConfigsExisted() const;
    bool IsFirstFetchCompleted() const { return isFirstFetchCompleted_; }
    bool IsFirstFetchSuccessful() const { return lastSuccessfulFetchTimeStamp_ != 0; }
    std::int64_t LastFetchTimeStamp() const { return lastFetchTimeStamp_; }
    std::int64_t LastSuccessfulFetchTimeStamp() const { return lastSuccessfulFetchTimeStamp_; }

    /// Applies what an earlier run fetched, or else the defaults. Only the first call acts.
    void Initialize();
    /// Starts the endless fetch loop, unless it is running.
    void Run();
    void CheckApplyLastFetchedConfigs();

private:
    Routine remoteConfigsTask();
    void fetchRemoteConfigsAsync();
    void fetchRemoteConfigsComplete(FetchResult result);

    int durationCacheExpired_;
    int durationRetryNextFetch_;
    IMainAppService& service_;
    Platform& host_ = service_.Host();
    RemoteValues& client_ = host_.providers.remoteValues;

    RoutineHandle task_;
    RemoteConfigsStatus status_ = RemoteConfigsStatus::ShouldFetch;
    bool isInitialized_ = false;
    bool isFirstFetchCompleted_ = false;
    bool receivedNewFetchedResult_ = false;
    std::int64_t nextFetchTime_ = 0;
    std::int64_t lastFetchTimeStamp_ = 0;
    std::int64_t lastSuccessfulFetchTimeStamp_ = 0;
    Relay relay_{host_.mainQueue};
};

}  // namespace zorvane
