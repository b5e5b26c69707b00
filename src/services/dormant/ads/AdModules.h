#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "shell/save/GameReward.h"

namespace zorvane {

struct ServiceEvents;

/// Keeps a rewarded video loaded, and pays what the player asked for once it has been watched. A failed load
/// is tried again later and later: 12, 48, 108 seconds and on.
class RewardedAdModule {
public:
    static inline Event<const GameReward&> OnRewardedAdsCompleted;

    explicit RewardedAdModule(ServiceEvents& serviceE);

    /// False when no video can be shown.
    bool RequestShowRewardedAds(int coinAmount, std::string source, RewardType type);
    /// Pays at most one reward a frame.
    void Update(float unscaledDeltaTime);

private:
    static constexpr std::size_t MaxPending = 10;

    void OnEarnRewarded();

    ServiceEvents& serviceE_;
    std::vector<GameReward> requestedReward_;
    std::deque<GameReward> earnedReward_;
    int rewardedVideoRequestFailedCounter_ = 0;
    float loadRewardedVideoTimer_ = 0;
    Subscriptions subscriptions_;
};

/// Keeps an interstitial loaded and shows one at most every 30 seconds.
class InterstitialAdModule {
public:
    explicit InterstitialAdModule(ServiceEvents& serviceE);

    bool ShowInterstitial();
    void Update(float unscaledDeltaTime);

private:
    ServiceEvents& serviceE_;
    DateTime lastShowTime_;
    int interstitialRequestFailedCounter_ = 0;
    float loadInterstitialTimer_ = 0;
    Subscriptions subscriptions_;
};

class BannerAdModule {
public:
    explicit BannerAdModule(ServiceEvents& serviceE);

    void Show();
    void Hide();
    void Dispose();

private:
    ServiceEvents& serviceE_;
};

}  // namespace zorvane
