/*
 * Puts a yes-or-no question before a new match and raises the request only after OK.
 */
#include "screens/popups/LevelSelectPopup.h"

#include "screens/stack/SceneTemplate.h"
#include "screens/stack/UIManager.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"

namespace zorvane {

void LevelSelectPopup::OnModePress(GameMode mode) {
    uiMgr_.PushScene(SceneTemplate::AskClearSave([this, mode] {
        // Closes this popup and runs its own OK callback before the match is requested.
        OnButtonOK();
        RequestMatch(mode);
    }));
}

void RequestMatch(GameMode mode) {
    const SinglePlayStatistics& playStats = *Global::Instance->PlayStats;
    Global::Instance->GameE->RequestNewLevel.Raise(mode, playStats.GameDifficult, playStats.GameOption);
}

}  // namespace zorvane
