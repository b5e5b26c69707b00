/*
 * Drives rewarded videos, interstitials and banners through the service events, without knowing
 * the provider. The first two ask for an ad when built and again when one closes, and a failed
 * load starts a timer that their `Update` counts down to the next request. Earned rewards are
 * queued by the callback and handed out by `Update`, so that module must be updated for the player
 * to be paid. The banner module only passes calls on.
 */
#include "services/dormant/ads/AdModules.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/core/ServiceEvents.h"
#include "shell/Global.h"

namespace zorvane {
namespace {

using namespace std::chrono_literals;

constexpr auto interstitialGap = 30s;
constexpr float offlineRetrySeconds = 5;

DateTime now() {
    return Global::Instance->Host->clock.Now();
}

/// True in the frame in which the running timer runs out.
bool runOut(float& timer, float unscaledDeltaTime) {
    // Zero means that no timer runs, so setting a timer to 0 cancels a pending retry.
    if (timer <= 0) return false;
    timer -= unscaledDeltaTime;
    if (timer > 0) return false;
    timer = 0;
    return true;
}

}  // namespace

RewardedAdModule::RewardedAdModule(ServiceEvents& serviceE) : serviceE_(serviceE) {
    subscriptions_.Add(serviceE.OnRewardVideoFailedToLoad, [this] {
        ++rewardedVideoRequestFailedCounter_;
        const auto failures = static_cast<float>(rewardedVideoRequestFailedCounter_);
        // The wait grows with the square of the failures in a row: 12, 48, then 108 seconds.
        loadRewardedVideoTimer_ = 12 * failures * failures;
    });
    subscriptions_.Add(serviceE.OnRewardVideoClosed, [this](std::string_view) {
        // Both are reset before the request, so a failure reported from within it sets a fresh
        // 12-second wait that is not wiped afterwards.
        rewardedVideoRequestFailedCounter_ = 0;
        loadRewardedVideoTimer_ = 0;
        serviceE_.RequestRewardedVideo.Raise();
    });
    subscriptions_.Add(serviceE.OnEarnVideoRewarded,
                       [this](std::string_view, std::string_view, double) { OnEarnRewarded(); });
    serviceE.RequestRewardedVideo.Raise();
}

bool RewardedAdModule::RequestShowRewardedAds(int coinAmount, std::string source, RewardType type) {
    if (!serviceE_.ShowRewardedVideo.HasSubscribers() || !serviceE_.ShowRewardedVideo.Ask()) return false;
    // A video closed without a reward leaves its request in the list, so the oldest is dropped to
    // keep the list bounded.
    if (requestedReward_.size() >= MaxPending) requestedReward_.erase(requestedReward_.begin());
    requestedReward_.push_back({std::move(source), coinAmount, type});
    return true;
}

// What the network says the reward is does not matter: the game pays what it asked for.
void RewardedAdModule::OnEarnRewarded() {
    if (requestedReward_.empty()) {
        // A reward that no request is waiting for still pays, as 20 coins from an unknown source.
        earnedReward_.push_back({"Unknown", 20, RewardType::COIN});
        return;
    }
    // The newest request is taken, as it belongs to the video shown last; older ones may be left
    // over from videos that earned nothing.
    earnedReward_.push_back(std::move(requestedReward_.back()));
    requestedReward_.pop_back();
}

void RewardedAdModule::Update(float unscaledDeltaTime) {
    if (runOut(loadRewardedVideoTimer_, unscaledDeltaTime)) serviceE_.RequestRewardedVideo.Raise();
    if (earnedReward_.empty()) return;
    // One reward is paid per update. It leaves the queue before the event goes out, so a listener
    // that causes another reward does not disturb this one.
    const GameReward reward = std::move(earnedReward_.front());
    earnedReward_.pop_front();
    rewardedVideoRequestFailedCounter_ = 0;
    loadRewardedVideoTimer_ = 0;
    OnRewardedAdsCompleted.Raise(reward);
}

// The time of construction counts as a showing, so the first 30 seconds have no interstitial.
InterstitialAdModule::InterstitialAdModule(ServiceEvents& serviceE)
    : serviceE_(serviceE), lastShowTime_(now()) {
    subscriptions_.Add(serviceE.OnInterstitialClosed, [this](std::string_view) {
        interstitialRequestFailedCounter_ = 0;
        loadInterstitialTimer_ = 0;
        serviceE_.RequestInterstitial.Raise();
    });
    subscriptions_.Add(serviceE.OnInterstitialFailedToLoad, [this] {
        if (!Global::Instance->Host->device.IsOnline()) {
            // Being offline does not count as a failure, so the longer waits are kept for failed
            // loads while online: 15, 30, then 45 seconds.
            loadInterstitialTimer_ = offlineRetrySeconds;
            return;
        }
        loadInterstitialTimer_ = 15.0f * static_cast<float>(++interstitialRequestFailedCounter_);
    });
    if (!serviceE.IsInterstitialAvailable.HasSubscribers() || !serviceE.IsInterstitialAvailable.Ask())
        serviceE.RequestInterstitial.Raise();
}

bool InterstitialAdModule::ShowInterstitial() {
    if (!serviceE_.ShowInterstitial.HasSubscribers() || now() - lastShowTime_ < interstitialGap) return false;
    if (!serviceE_.ShowInterstitial.Ask()) return false;
    // Only an ad that was shown restarts the gap; after a refusal the next call may try at once.
    lastShowTime_ = now();
    return true;
}

void InterstitialAdModule::Update(float unscaledDeltaTime) {
    if (runOut(loadInterstitialTimer_, unscaledDeltaTime)) serviceE_.RequestInterstitial.Raise();
}

BannerAdModule::BannerAdModule(ServiceEvents& serviceE) : serviceE_(serviceE) {
    serviceE.RequestBanner.Raise();
}

void BannerAdModule::Show() {
    serviceE_.ShowBanner.Raise();
}

void BannerAdModule::Hide() {
    serviceE_.HideBanner.Raise();
}

void BannerAdModule::Dispose() {
    serviceE_.StopShowBanner.Raise();
}

}  // namespace zorvane
