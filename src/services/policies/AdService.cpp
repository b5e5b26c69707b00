/*
 * Gates banners and interstitials behind accumulated play time. Init restores the total from the
 * preferences and either shows the banner at once or counts frame time until the minimum is
 * passed. Interstitials are tried from two game events and must pass both the play-time check and
 * the spacing check. The total is written back on pause and on quit, so that counting goes on in
 * the next run.
 */
#include "services/policies/AdService.h"

#include <cmath>

#include "engine/base/Log.h"
#include "ops/VeltraApp.h"
#include "ops/ads/AdManager.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"

namespace zorvane {
namespace {

constexpr std::string_view totalPlayTimeKey = "AdServiceTotalPlayTime";
constexpr auto spacing = std::chrono::minutes(1);

/// None when the operations library could not start its ads: then the policy counts and shows nothing.
AdManager* adManager() {
    return VeltraApp::Instance ? VeltraApp::Instance->GetAdManager() : nullptr;
}

DateTime now() {
    return Global::Instance->Host->clock.Now();
}

}  // namespace

bool AdService::Init(const ServiceDef& /*def*/, ServiceEvents& /*serviceE*/) {
    // Starting from now makes the first interstitial wait out the spacing too.
    lastShowInterstialAd_ = now();
    if (AdManager* ads = adManager()) ads->RequestInterstitial();
    // Must come before the comparison below, which would otherwise see a total of 0.
    loadTotalPlayTime();
    VeltraApp* app = VeltraApp::Instance;
    if (totalPlayedTime_ < minPlayTime_) {
        if (app) update_ = app->OnUpdate.Subscribe(this, &AdService::updateToShowBanner);
    } else {
        showBanner();
    }

    GameEvents& gameE = *Global::Instance->GameE;
    subscriptions_.Add(gameE.OnHomeButtonPressed, [this] { showInterstitial("homebutton"); });
    subscriptions_.Add(gameE.OnPreShowingGameOverPopup, [this] { showInterstitial("gameover"); });
    if (app) {
        subscriptions_.Add(app->OnAppPaused, [this](bool paused) {
            if (paused) saveTotalPlayTime();
        });
        subscriptions_.Add(app->OnAppQuit, [this] { saveTotalPlayTime(); });
    }
    return true;
}

// Subscribed only when the app instance exists, so it is used here without a check.
void AdService::updateToShowBanner() {
    totalPlayedTime_ += VeltraApp::Instance->DeltaTime();
    if (totalPlayedTime_ <= minPlayTime_) return;
    showBanner();
    Log::Info("ShowBanner");
    // Ends the counting as well: the total stays just above the minimum, which is enough for the
    // next run to show the banner from Init.
    update_.Reset();
}

void AdService::showBanner() {
    if (AdManager* ads = adManager()) ads->RequestBanner();
}

void AdService::showInterstitial(std::string_view placementId) {
    Log::Info("[AdService] showInterstitial routine");
    Log::Info("[AdService] totalPlayedTime: {}", totalPlayedTime_);
    Log::Info("[AdService] minPlayTime: {}", minPlayTime_);
    if (totalPlayedTime_ <= minPlayTime_) return;
    // After an attempt at 12:00:00, one at 12:00:59 is refused and one at 12:01:00 goes through.
    if (now() - lastShowInterstialAd_ < spacing) return Log::Info("Not enough time between ad shows");

    // The attempt counts for the spacing, whether or not an ad turns out to show.
    lastShowInterstialAd_ = now();
    AdManager* ads = adManager();
    if (!ads) return;
    // The callback captures nothing and looks the manager up again, so it does not depend on this
    // service or the old pointer when it runs. The next ad is requested only after one has shown.
    ads->ShowInterstitial(placementId, [](bool shown) {
        if (AdManager* next = adManager(); shown && next) next->RequestInterstitial();
    });
}

void AdService::saveTotalPlayTime() const {
    Global::Instance->Prefs->SetFloat(totalPlayTimeKey, totalPlayedTime_);
}

void AdService::loadTotalPlayTime() {
    totalPlayedTime_ = Global::Instance->Prefs->GetFloat(totalPlayTimeKey, 0);
    // A NaN would fail every comparison with the minimum and so let ads through at once; a
    // negative total would lengthen the wait.
    if (std::isfinite(totalPlayedTime_) && totalPlayedTime_ >= 0) return;
    Log::Warning("[AdService] The stored play time {} is no length of time; counting from 0",
                 totalPlayedTime_);
    totalPlayedTime_ = 0;
}

}  // namespace zorvane
