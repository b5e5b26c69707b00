#pragma once

#include "ops/ads/AdContext.h"
#include "platform/Relay.h"

namespace zorvane {

/// The one banner at the bottom of the screen: its size and place, and the two reasons for hiding it, which
/// are the game's wish and a low frame rate. Lengths are in dp unless they say otherwise.
class BannerAd {
public:
    static constexpr int BANNER_AD_HEIGHT_ANDROID_LARGE = 90;
    static constexpr int BANNER_AD_HEIGHT_ANDROID_MEDIUM = 50;
    static constexpr int BANNER_AD_HEIGHT_ANDROID_SMALL = 32;

    BannerAd(const AdSettings& settings, AdContext& context);

    /// New settings have made the banner start over.
    Event<> OnBannerDidUpdateConfigs;

    const std::string& BannerAdId() const { return bannerAdId_; }
    bool IsPaddingBannerAd() const { return isPaddingBannerAd_; }
    Int2 Padding() const { return padding_; }
    bool IsUsingAdaptiveBanner() const { return isUsingAdaptiveBanner_; }
    bool IsBannerAdCreated() const { return view_ != nullptr; }
    bool IsBannerAdActive() const { return view_ && loaded_; }
    /// Its left edge, and how far its top is above the bottom of the screen.
    Float2 BannerPositionInPixels() const { return positionInPixels_; }

    /// Creates and loads the banner, once.
    void RequestBanner();
    void ActiveBannerAd();
    void DeactiveBannerAd();
    /// The choice of an adaptive size stays the one made at boot.
    void RefreshBannerConfigs(std::string id, Int2 padding, bool useAdaptiveBanner);

    int CalculateBannerHeight() const;
    Int2 CalculateBannerSize() const;

    Routine LazyResumeBanner();
    Routine WaitRequestBanner(float delay);

private:
    bool isPadded() const { return isPaddingBannerAd_ && padding_ != Int2(0); }
    AdReport report() const { return {bannerAdId_, networkName_}; }
    void showUnlessHidden();
    void startCreating();
    Routine createBanner();
    void createBannerView();
    void onEvent(const AdEvent& event);
    Routine reportRefreshes();
    void onAppPerfChanged(bool lowPerformance);

    AdContext& context_;
    std::string bannerAdId_;
    bool isPaddingBannerAd_;
    bool isUsingAdaptiveBanner_;
    Int2 padding_{0, 0};
    Float2 positionInPixels_{0, 0};

    /// From a request whose creation had to wait for the ad service until the banner's first answer, loaded
    /// or failed. A creation that goes through at once leaves nothing pending.
    bool isRequestPending_ = false;
    std::unique_ptr<BannerView> view_;
    bool loaded_ = false;
    std::string networkName_;
    bool shouldUpdateNetworkName_ = false;
    /// Held back until it is known which network has paid.
    std::optional<AdValue> pendingPaidValue_;
    bool isHiddenByAppPerf_ = false;
    bool isAskedToBeHidden_ = false;

    Relay relay_{context_.Service.Host().mainQueue};
    Subscription perfChanged_;
};

}  // namespace zorvane
