#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Event.h"

namespace zorvane {

class BannerAdModule;
class InterstitialAdModule;
class RewardedAdModule;
struct GameReward;
enum class RewardType;

/// An older ad layer that asks the service events' providers for ads itself, and pays for rewarded videos
/// in coins. Without `Init` it has no modules and does nothing.
class AdsManager {
public:
    AdsManager();
    ~AdsManager();

    void Init();

    bool IsRemoveAds() const { return isRemoveAds_; }
    /// Without ads there is neither a banner nor an interstitial; the rewarded videos stay.
    void SetIsRemoveAds(bool isRemoveAds);
    void RefreshRemoveAdsStatus();

    void ShowBanner();
    void HideBanner();

private:
    void UpdateGame();
    bool OnRequestShowRewardedAds(int amount, std::string_view source, RewardType type);
    bool OnRequestShowInterstitial();
    void RewardedAdsCompleted(const GameReward& reward);
    void OnGameReadyOrder(int order);

    std::unique_ptr<RewardedAdModule> rewardedAdMod_;
    std::unique_ptr<BannerAdModule> bannerAdMod_;
    std::unique_ptr<InterstitialAdModule> interstitialAdMod_;
    bool isRemoveAds_ = false;
    bool isRemoveAdsAtTutorial_ = false;
    Subscriptions subscriptions_;
    Subscription gameReady_;
};

}  // namespace zorvane
