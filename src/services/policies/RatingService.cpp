/*
 * Waits for a level start above the lowest difficulty, records that the player has been asked, and
 * opens the rating popup.
 */
#include "services/policies/RatingService.h"

#include "platform/Preferences.h"
#include "screens/stack/UIManager.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"

namespace zorvane {
namespace {

constexpr std::string_view ratedKey = "RatingServiceRated";

}  // namespace

bool RatingService::Init(const ServiceDef& /*def*/, ServiceEvents& /*serviceE*/) {
    // Once asked, the service declines to start and subscribes to nothing.
    if (Global::Instance->Prefs->GetInt(ratedKey) == 1) return false;
    levelStart_ =
        Global::Instance->GameE->OnLevelStart.Subscribe(this, &RatingService::checkAndShowPopupRating);
    return true;
}

void RatingService::checkAndShowPopupRating() {
    const Global& global = *Global::Instance;
    if (global.PlayStats->GameDifficult <= GameDifficult::Newbie) return;
    // Stored before the popup opens, so whatever the player answers, it counts as asked.
    global.Prefs->SetInt(ratedKey, 1);
    global.UIMgr->PushScene(SceneType::POPUP_RATE, {""});
    levelStart_.Reset();
}

}  // namespace zorvane
