/*
 * Saves a star rating, animates that many stars and then opens a follow-up popup chosen by the
 * count. The rating is stored and tracked at the tap, while the animation and the follow-up run in
 * a routine started on Game.
 */
#include "screens/dormant/PopupRating.h"

#include <fmt/core.h>

#include "engine/animation/Tween.h"
#include "platform/Preferences.h"
#include "screens/stack/UIManager.h"
#include "services/core/ServiceEvents.h"
#include "shell/Game.h"

namespace zorvane {

void RateUsStar::PlayAnim() {
    Object().KillTweens();
    Object().Local.Scale = {0, 0};
    Tweens::Scale(Object(), {1, 1}, 1).SetEase(Ease::InOutBack);
}

void PopupRating::OnInit() {
    RatingStar = Global::Instance->Prefs->GetInt(KEY_RATING_STAR, -1);
}

void PopupRating::Show(const SceneInfo& info) {
    SceneBase::Show(info);
    for (RateUsStar* star : stars_) star->Object().Local.Scale = {0, 0};
}

void PopupRating::OnRatingTap(int starCount) {
    RatingStar = starCount;
    Global::Instance->Prefs->SetInt(KEY_RATING_STAR, starCount);
    Game::Instance->StartRoutine(playStars(starCount));

    const TrackingParameter rating[] = {{"Rating", fmt::format("Tap {} STAR", starCount)}};
    Global::Instance->ServiceE->TrackEvent.Raise("Game_Rated", rating);
}

Routine PopupRating::playStars(int starCount) {
    // The count must not exceed the number of stars passed to the constructor, as the index is not
    // checked.
    for (int i = 0; i < starCount; ++i) stars_[i]->PlayAnim();
    // Matches the length of the scale tween, so the stars finish growing first.
    co_await Seconds(1);
    answer(starCount);
    OnButtonOK();
}

void PopupRating::answer(int starCount) {
    // Ratings up to 3 lead to the feedback popup; from 4 up the player is asked about the store.
    if (starCount <= 3) return uiMgr_.PushScene(SceneType::POPUP_FEEDBACK);
    uiMgr_.PushScene(
        {.Type = SceneType::POPUP_NOTICE2OPTIONS,
         .AdditionInfo =
             {"THANK YOU",
              "We are so happy that\nyou are enjoying our game!\n\nPlease rate our game on the store!",
              "RATE NOW", "Later"},
         .OnOkClick = [this] { links_.Open("store"); }});
}

}  // namespace zorvane
