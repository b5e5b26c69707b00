/*
 * Runs one full-screen ad at a time: Load swaps in a new ad, and onEvent moves AdState along
 * before the listener hears the event.
 */
#include "ops/ads/FullscreenAdInfo.h"

namespace zorvane {

void FullscreenAdInfo::Load(Ads& provider, const AdRequest& request, bool isMuted) {
    WaitForAdPaidEventExpiredAt = 0;
    AdState = FullscreenAdState::Loading;
    LoadedAdWithMutedSound = isMuted;
    // Cut off before the old ad goes, so that its late events cannot overwrite the Loading state
    // set above.
    relay_.Detach();
    ad_.reset();
    ad_ = provider.CreateFullscreen(Format, AdUnitId,
                                    relay_.To([this](const AdEvent& event) { onEvent(event); }));
    ad_->Load(request);
}

void FullscreenAdInfo::onEvent(const AdEvent& event) {
    switch (event.What) {
        case AdEvent::Kind::Loaded: AdState = FullscreenAdState::Loaded; break;
        case AdEvent::Kind::FailedToLoad: AdState = FullscreenAdState::LoadFailed; break;
        case AdEvent::Kind::Opening: AdState = FullscreenAdState::Used; break;
        // The awaited event has come, so the ad need not be kept for it.
        case AdEvent::Kind::Paid: WaitForAdPaidEventExpiredAt = 0; break;
        case AdEvent::Kind::Earned:
            if (OnRewardEarned) OnRewardEarned(event.Reward);
            break;
        default: break;
    }
    listener_(*this, event);
}

}  // namespace zorvane
