/*
 * Routes the game's ad requests to a rewarded, a banner and an interstitial module. Init builds
 * the modules and subscribes the handlers, and from then on the update event drives the timers of
 * the modules that exist. Turning ads off destroys the banner and interstitial modules, so the
 * other methods test the pointer before each use.
 */
#include "services/dormant/ads/AdsManager.h"

#include "engine/scene/Scene.h"
#include "screens/stack/UIManager.h"
#include "services/core/ServiceEvents.h"
#include "services/dormant/ads/AdModules.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"
#include "shell/save/PlayDataManager.h"
#include "shell/states/GameStateLoadingInGame.h"
#include "shell/tuning/PrefabReference.h"

namespace zorvane {

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::Init() {
    // Set to true first so that SetIsRemoveAds sees a change when ads are wanted. With false left
    // here, passing false would return early and build no banner or interstitial module.
    isRemoveAds_ = true;
    Global& global = *Global::Instance;
    rewardedAdMod_ = std::make_unique<RewardedAdModule>(*global.ServiceE);
    SetIsRemoveAds(isRemoveAdsAtTutorial_);

    GameEvents& gameE = *global.GameE;
    subscriptions_.Add(gameE.OnUpdate, this, &AdsManager::UpdateGame);
    subscriptions_.Add(gameE.RequestShowRewardedVideo,
                       [this](int amount, std::string_view source, RewardType type) {
                           return OnRequestShowRewardedAds(amount, source, type);
                       });
    subscriptions_.Add(gameE.RequestShowInterstitialAd, [this] { return OnRequestShowInterstitial(); });
    subscriptions_.Add(RewardedAdModule::OnRewardedAdsCompleted, this, &AdsManager::RewardedAdsCompleted);
    // Held apart from the other subscriptions because OnGameReadyOrder drops this one alone.
    gameReady_ = gameE.OnGameReadyOrder.Subscribe(this, &AdsManager::OnGameReadyOrder);
}

void AdsManager::SetIsRemoveAds(bool isRemoveAds) {
    if (std::exchange(isRemoveAds_, isRemoveAds) == isRemoveAds) return;
    ServiceEvents& serviceE = *Global::Instance->ServiceE;
    if (isRemoveAds) {
        // The banner is disposed of before its module goes, since the module is the only way to
        // reach it from here.
        if (bannerAdMod_) bannerAdMod_->Dispose();
        bannerAdMod_.reset();
        interstitialAdMod_.reset();
        return;
    }
    if (!bannerAdMod_) bannerAdMod_ = std::make_unique<BannerAdModule>(serviceE);
    if (!interstitialAdMod_) interstitialAdMod_ = std::make_unique<InterstitialAdModule>(serviceE);
}

void AdsManager::RefreshRemoveAdsStatus() {
    SetIsRemoveAds(isRemoveAdsAtTutorial_);
}

void AdsManager::ShowBanner() {
    if (bannerAdMod_) bannerAdMod_->Show();
}

void AdsManager::HideBanner() {
    if (bannerAdMod_) bannerAdMod_->Hide();
}

void AdsManager::UpdateGame() {
    const float unscaledDeltaTime = Game::Instance->GetScene().Time.UnscaledDelta;
    if (rewardedAdMod_) rewardedAdMod_->Update(unscaledDeltaTime);
    if (interstitialAdMod_) interstitialAdMod_->Update(unscaledDeltaTime);
}

bool AdsManager::OnRequestShowRewardedAds(int amount, std::string_view source, RewardType type) {
    return rewardedAdMod_ && rewardedAdMod_->RequestShowRewardedAds(amount, std::string(source), type);
}

bool AdsManager::OnRequestShowInterstitial() {
    return interstitialAdMod_ && interstitialAdMod_->ShowInterstitial();
}

void AdsManager::RewardedAdsCompleted(const GameReward& reward) {
    // A reward of another type was not asked for in coins, so it is left alone here.
    if (reward.RewardType != RewardType::COIN) return;
    Global& global = *Global::Instance;
    global.GameE->RequestIncreaseDiamond.Raise(reward.Amount, ResourceSource::GET_REWARDED_ADS);
    global.UIMgr->PushScene(SceneType::POPUP_COIN,
                            {reward.Amount, global.PrefabRef->FreeCoinsSpr, {}, "SUCCESS", {}});
    global.GameE->MarkDirtySaveGame.Raise();
}

void AdsManager::OnGameReadyOrder(int order) {
    // Earlier orders are ignored; the subscription stays until the last one comes.
    if (order != GameStateLoadingInGame::MAX_ORDER_GAME_READY) return;
    if (Global::Instance->PlayDataMgr->SessionCount() > 1 && interstitialAdMod_)
        interstitialAdMod_->ShowInterstitial();
    // Dropped whether or not an interstitial was shown, so this runs to the end once per Init.
    gameReady_ = {};
}

}  // namespace zorvane
