/*
 * Turns a tap on a star into a rating, and acts on it once the stars have grown. OnStarClick
 * starts one tween per star up to the rating, and onStarGrown gathers their ends in done_ until
 * all have come. Show and Close both clear that state.
 */
#include "screens/popups/PopupRate.h"

#include <utility>

#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "ops/VeltraApp.h"
#include "ops/analytics/AnalyticsManager.h"
#include "screens/stack/UIManager.h"
#include "shell/GameEvents.h"

namespace zorvane {

void PopupRate::Show(const SceneInfo& info) {
    SceneBase::Show(info);
    clear();
}

void PopupRate::Close() {
    SceneBase::Close();
    clear();
}

void PopupRate::clear() {
    for (SceneObject* star : stars_) {
        // Without this, a late tween could still report after the popup has closed.
        star->KillTweens();
        star->Local.Scale = {0, 0};
    }
    done_.reset();
    clicked_ = false;
}

void PopupRate::OnStarClick(int rating) {
    // Further taps are ignored while stars are growing.
    if (std::exchange(clicked_, true)) return;
    for (int i = 0; i < rating; ++i) {
        Tweens::Scale(*stars_[i], {1, 1}, 0.25f).SetUnscaled().OnComplete([this, i, rating] {
            onStarGrown(i, rating);
        });
    }
    if (AnalyticsManager* analytics =
            VeltraApp::Instance ? VeltraApp::Instance->GetAnalyticsManager() : nullptr) {
        analytics->TrackEventWithParameters("RATING", {{"rate", rating}});
    }
}

void PopupRate::onStarGrown(int star, int rating) {
    Log::Info("j = {}", star);
    done_.set(star);
    // With a rating of 3, the third star to finish goes on, in whatever order they end.
    if (std::cmp_less(done_.count(), rating)) return;
    conclude(rating);
    clicked_ = false;
}

void PopupRate::conclude(int rating) {
    if (rating < GoodRating) {
        uiMgr_.PushScene(SceneType::POPUP_FEEDBACK, {rating});
    } else {
        OnButtonOK();
        links_.Open("store");
        gameE_.RatePopupCallback.Raise();
    }
    OnButtonClose();
}

}  // namespace zorvane
