#pragma once

#include "platform/Ads.h"

namespace zorvane {

/// The ad that an event is about. What is not known yet is empty.
struct AdReport {
    std::string AdUnitId;
    std::string AdNetwork;
    std::string PlacementId;
};

/// Hears, on the main thread, all that happens to the ad manager's ads.
class IAdEventsListener {
public:
    virtual ~IAdEventsListener() = default;

    virtual void OnBannerAdRefresh(const AdReport& ad) = 0;
    virtual void OnBannerAdFailedToLoad(const AdReport& ad) = 0;
    virtual void OnBannerAdClicked(const AdReport& ad) = 0;

    virtual void OnInterstitialAdStartLoading(const AdReport& ad) = 0;
    virtual void OnInterstitialAdLoaded(const AdReport& ad) = 0;
    /// For every full-screen ad, rewarded ones too.
    virtual void OnInterstitialAdShow(const AdReport& ad) = 0;
    virtual void OnInterstitialAdFailedToLoad(const AdReport& ad) = 0;
    virtual void OnInterstitialAdClicked(const AdReport& ad) = 0;

    virtual void OnRewardedAdStartLoading(const AdReport& ad) = 0;
    virtual void OnRewardedAdLoaded(const AdReport& ad) = 0;
    virtual void OnRewardedAdShow(const AdReport& ad) = 0;
    virtual void OnRewardedAdUserEarned(const AdReport& ad) = 0;
    virtual void OnRewardedAdFailedToLoad(const AdReport& ad) = 0;
    virtual void OnRewardedAdFailedToShow(const AdReport& ad) = 0;

    virtual void OnAdPaid(AdFormat format, const AdReport& ad, const AdValue& value) = 0;
    /// The listener may add to a request before it is sent.
    virtual void BuildAdRequest(AdFormat format, AdRequest& request, bool isMuted) = 0;
};

}  // namespace zorvane
