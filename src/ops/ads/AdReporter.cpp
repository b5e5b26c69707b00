/*
 * Turns notices about ads into analytics records and into events for the app. A handler that does
 * both logs first, so subscribers run after the record is made. Failed loads of all three formats
 * share one path, which depends on the device being online.
 */
#include "ops/ads/AdReporter.h"

#include "ops/analytics/AnalyticsManager.h"
#include "platform/Device.h"

namespace zorvane {

void AdReporter::OnBannerAdRefresh(const AdReport& ad) {
    analytics_.LogShowBannerAd();
    evtBannerAdRefresh.Raise(ad);
}

void AdReporter::OnBannerAdFailedToLoad(const AdReport& ad) {
    reportFailedLoad(AdFormat::Banner, ad, evtBannerAdFailedToLoad);
}

void AdReporter::OnBannerAdClicked(const AdReport& ad) {
    analytics_.LogBannerAdClicked(ad.AdUnitId, ad.AdNetwork);
    evtBannerAdClicked.Raise(ad);
}

void AdReporter::OnInterstitialAdShow(const AdReport& ad) {
    analytics_.LogShowInterstitialAd();
    evtInterstitialAdShow.Raise(ad);
}

void AdReporter::OnInterstitialAdFailedToLoad(const AdReport& ad) {
    reportFailedLoad(AdFormat::Interstitial, ad, evtInterstitialAdFailedToLoad);
}

void AdReporter::OnInterstitialAdClicked(const AdReport& ad) {
    analytics_.LogInterstitialAdClicked(ad.AdUnitId, ad.AdNetwork);
    evtInterstitialAdClicked.Raise(ad);
}

void AdReporter::OnRewardedAdUserEarned(const AdReport& ad) {
    analytics_.LogCompleteRewardedAd(ad.AdUnitId, ad.AdNetwork);
    evtRewardedAdUserEarned.Raise(ad);
}

void AdReporter::OnRewardedAdFailedToLoad(const AdReport& ad) {
    reportFailedLoad(AdFormat::Rewarded, ad, evtRewardedAdFailedToLoad);
}

// Goes to analytics alone; no event is raised for it.
void AdReporter::OnAdPaid(AdFormat format, const AdReport& ad, const AdValue& value) {
    analytics_.LogAdPaid(format, ad.AdNetwork, ad.AdUnitId, value);
}

// Subscribers change the request in place and must not keep the reference. Those for banners are
// not told whether the sound is off.
void AdReporter::BuildAdRequest(AdFormat format, AdRequest& request, bool isMuted) {
    switch (format) {
        case AdFormat::Banner: return OnBuildBannerAdRequest.Raise(request);
        case AdFormat::Interstitial: return OnBuildInterstitialAdRequest.Raise(request, isMuted);
        case AdFormat::Rewarded: return OnBuildRewardedAdRequest.Raise(request, isMuted);
    }
}

void AdReporter::reportFailedLoad(AdFormat format, const AdReport& ad, News& news) {
    // While offline, a failed load is dropped whole, so code that waits for this event to ask
    // again gets no call.
    if (!device_.IsOnline()) return;
    analytics_.LogAdFailedToLoad(format);
    news.Raise(ad);
}

}  // namespace zorvane
