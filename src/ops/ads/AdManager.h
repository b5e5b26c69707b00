/*
 * Lets the game request, show and wait for ads, each as a separate call. The usual order is a
 * request, then a wait or a look at the state, then a show; showing a unit that is not loaded
 * answers false. Coroutines and provider callbacks point back into the manager, so it has to
 * outlive them.
 */
#pragma once

#include <map>

#include "ops/ads/BannerAd.h"
#include "ops/ads/FullscreenAdInfo.h"

namespace zorvane {

// Success comes only with loaded set to true. NotRequested means that the unit had no entry when
// the wait was set up.
enum class PollFullscreenAdErrorCode { Success, NotRequested, Failed, Timeout };

/// Loads and shows ads: a banner, the main interstitial, and further interstitials and rewarded ads by their
/// unit. It does as it is asked and never retries; when to ask is the game's business.
class AdManager {
public:
    /// Called once the ad has closed, or has turned out not to show.
    using Completion = std::function<void(bool shown)>;
    using LoadAnswer = std::function<void(bool loaded, PollFullscreenAdErrorCode)>;

    // In seconds, counted from the moment an ad is shown; createAd holds the unit's next load back
    // for that long.
    static constexpr int DURATION_FULLSCREEN_AD_PAID_EVENT_EXPIRED = 5;

    // Keeps references to the service and the listener, so both must outlive the manager.
    AdManager(const AdSettings& settings, IMainAppService& service, IAdEventsListener& listener);

    bool IsMobileAdsInitialized() const { return context_.IsInitialized; }
    bool IsPlayingFullscreenlAds() const { return playback_ == Playback::Playing; }
    // Replaces the whole list, and counts from the next request that is built.
    void SetTestDevices(std::vector<std::string> ids) { context_.TestDevices = std::move(ids); }

    BannerAd& Banner() { return banner_; }
    void RequestBanner() { banner_.RequestBanner(); }
    void ActiveBannerAd() { banner_.ActiveBannerAd(); }
    void DeactiveBannerAd() { banner_.DeactiveBannerAd(); }

    const std::string& InterstitialAdId() const { return interstitial_.AdUnitId; }
    bool IsInterstitialAdLoaded() const { return interstitial_.AdState == FullscreenAdState::Loaded; }
    bool IsInterstitialAdFailedToLoad() const {
        return interstitial_.AdState == FullscreenAdState::LoadFailed;
    }
    void RequestInterstitial();
    void ShowInterstitial(std::string_view placementId, Completion done);
    /// Counts from the next load on.
    void RefreshInterstitialConfigs(std::string adUnitId) { interstitial_.AdUnitId = std::move(adUnitId); }

    bool IsOtherInterstitialAdLoaded(const std::string& adUnitId) const;
    bool IsOtherInterstitialAdFailedToLoad(const std::string& adUnitId) const;
    void RequestOtherInterstitial(const std::string& adUnitId);
    void ShowOtherInterstitialAd(const std::string& adUnitId, std::string_view placementId, Completion done);

    bool IsRewardedAdLoaded(const std::string& adUnitId) const;
    void RequestRewardedAd(const std::string& adUnitId);
    // The two callbacks are independent: done(true) says that the ad was played, not that a reward
    // was earned.
    void ShowRewardedAd(std::string_view placementId, const std::string& adUnitId,
                        std::function<void(const AdReward&)> earned, Completion done);

    /// For the caller to start. A timeout of 0 or less waits for ever.
    Routine WaitForInterstitialAdLoadedAndCallback(LoadAnswer answer, float timeout);
    Routine WaitForOtherInterstitialAdLoadedAndCallback(const std::string& adUnitId, LoadAnswer answer,
                                                        float timeout);
    Routine WaitForRewardedAdLoadedAndCallback(const std::string& adUnitId, LoadAnswer answer, float timeout);
    static Routine CheckSoundSwitch(std::function<void(bool muted)> answer);

private:
    using Units = std::map<std::string, FullscreenAdInfo>;
    // FailedToShow lasts only until waitUntilClosed has read it and set Closed again.
    enum class Playback { Closed, Playing, FailedToShow };

    FullscreenAdInfo::Listener unitListener();
    void requestOther(Units& units, AdFormat format, const std::string& adUnitId);
    Routine createAd(FullscreenAdInfo& ad);
    void setSound(bool muted);
    void showFullscreenAd(FullscreenAdInfo& ad, std::string_view placementId, Completion done);
    void playFullscreenAd(FullscreenAdInfo& ad, std::string_view placementId, bool muted, Completion done);
    Routine waitUntilClosed(Completion done);
    Routine waitUntilLoaded(const FullscreenAdInfo* ad, LoadAnswer answer, float timeout) const;
    AdReport reportOf(const FullscreenAdInfo& ad) const;
    void onEvent(FullscreenAdInfo& ad, const AdEvent& event);

    // Comes first because the members below are built from it; host_ in turn has to stand before
    // the units and the relay.
    AdContext context_;
    Platform& host_ = context_.Service.Host();
    BannerAd banner_;
    FullscreenAdInfo interstitial_;
    // Entries stay for the manager's lifetime, as coroutines and reward callbacks hold on to them.
    Units otherInterstitials_;
    Units rewardedAds_;
    Playback playback_ = Playback::Closed;
    // Belongs to the ad played last; reportOf reads it for Used ads.
    std::string placementId_;
    Relay relay_{host_.mainQueue};
};

}  // namespace zorvane
