#pragma once

#include "engine/routines/Routine.h"
#include "platform/Ads.h"
#include "platform/Relay.h"

namespace zorvane {

enum class FullscreenAdState { Null, Loading, LoadFailed, Loaded, Used };

/// One interstitial or rewarded ad unit, and how far its current ad has come.
class FullscreenAdInfo {
public:
    /// Hears each event of the current ad, once the state has followed it.
    using Listener = std::function<void(FullscreenAdInfo&, const AdEvent&)>;

    FullscreenAdInfo(AdFormat format, std::string adUnitId, MainQueue& queue, Listener listener)
        : Format(format), AdUnitId(std::move(adUnitId)), listener_(std::move(listener)), relay_(queue) {}

    const AdFormat Format;
    std::string AdUnitId;
    FullscreenAdState AdState = FullscreenAdState::Null;
    /// Filled when the ad is played.
    std::optional<std::string> AdNetwork;
    RoutineHandle RequestAdRoutine;
    /// Unix seconds. Until then the last ad is kept, so that its paid event is not lost.
    std::int64_t WaitForAdPaidEventExpiredAt = 0;
    bool LoadedAdWithMutedSound = false;
    std::function<void(const AdReward&)> OnRewardEarned;

    /// Replaces the current ad, which is not heard from again.
    void Load(Ads& provider, const AdRequest& request, bool isMuted);
    void Show() { ad_->Show(); }
    std::optional<std::string> MediationAdapterClassName() const { return ad_->MediationAdapterClassName(); }

private:
    void onEvent(const AdEvent& event);

    Listener listener_;
    std::unique_ptr<Ad> ad_;
    Relay relay_;
};

}  // namespace zorvane
