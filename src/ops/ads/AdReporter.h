/*
 * Takes ad callbacks in through IAdEventsListener and hands AdReports on through public events
 * that others subscribe to. The handlers written out in the class only raise their event, so a
 * start of loading, a finished load and a rewarded show or failed show add nothing to analytics.
 * Reports travel by reference and may be temporaries, as those from BannerAd are, so a subscriber
 * that needs one later must copy it.
 */
#pragma once

#include "engine/base/Event.h"
#include "ops/ads/IAdEventsListener.h"

namespace zorvane {

class AnalyticsManager;
class Device;

/// Turns what happens to ads into analytics, and then into events for anyone else who cares. A load that
/// failed for want of a network is no news to either.
class AdReporter final : public IAdEventsListener {
public:
    using News = Event<const AdReport&>;

    // Both are kept as references, so they must outlive the reporter.
    AdReporter(AnalyticsManager& analytics, const Device& device) : analytics_(analytics), device_(device) {}

    News evtBannerAdRefresh, evtBannerAdFailedToLoad, evtBannerAdClicked;
    News evtInterstitialAdStartLoading, evtInterstitialAdLoaded, evtInterstitialAdShow,
        evtInterstitialAdFailedToLoad, evtInterstitialAdClicked;
    News evtRewardedAdStartLoading, evtRewardedAdLoaded, evtRewardedAdShow, evtRewardedAdUserEarned,
        evtRewardedAdFailedToLoad, evtRewardedAdFailedToShow;
    // Subscribers change the request in place, before it is sent. The banner event has no mute
    // flag, since BannerAd builds its requests with isMuted false.
    Event<AdRequest&> OnBuildBannerAdRequest;
    Event<AdRequest&, bool /*isMuted*/> OnBuildInterstitialAdRequest, OnBuildRewardedAdRequest;

    void OnBannerAdRefresh(const AdReport& ad) override;
    void OnBannerAdFailedToLoad(const AdReport& ad) override;
    void OnBannerAdClicked(const AdReport& ad) override;

    void OnInterstitialAdStartLoading(const AdReport& ad) override {
        evtInterstitialAdStartLoading.Raise(ad);
    }
    void OnInterstitialAdLoaded(const AdReport& ad) override { evtInterstitialAdLoaded.Raise(ad); }
    void OnInterstitialAdShow(const AdReport& ad) override;
    void OnInterstitialAdFailedToLoad(const AdReport& ad) override;
    void OnInterstitialAdClicked(const AdReport& ad) override;

    void OnRewardedAdStartLoading(const AdReport& ad) override { evtRewardedAdStartLoading.Raise(ad); }
    void OnRewardedAdLoaded(const AdReport& ad) override { evtRewardedAdLoaded.Raise(ad); }
    // A rewarded ad is announced through OnInterstitialAdShow as well, which leaves only the
    // rewarded event to raise here.
    void OnRewardedAdShow(const AdReport& ad) override { evtRewardedAdShow.Raise(ad); }
    void OnRewardedAdUserEarned(const AdReport& ad) override;
    void OnRewardedAdFailedToLoad(const AdReport& ad) override;
    void OnRewardedAdFailedToShow(const AdReport& ad) override { evtRewardedAdFailedToShow.Raise(ad); }

    void OnAdPaid(AdFormat format, const AdReport& ad, const AdValue& value) override;
    void BuildAdRequest(AdFormat format, AdRequest& request, bool isMuted) override;

private:
    void reportFailedLoad(AdFormat format, const AdReport& ad, News& news);

    AnalyticsManager& analytics_;
    const Device& device_;
};

}  // namespace zorvane
