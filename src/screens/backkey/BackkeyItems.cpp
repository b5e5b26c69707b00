#include "screens/backkey/BackkeyItems.h"

#include <utility>

#include "engine/scene/Scene.h"
#include "screens/stack/UIManager.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"

namespace zorvane {

void BackkeyExit::OnBackkeyPress() {
    Global::Instance->UIMgr->PushScene(
        {.Type = SceneType::POPUP_YESNO,
         .AdditionInfo = {"Warning", "Do you want to quit the game?", "Quit", "Cancle"},
         .OnOkClick = [this] { quit(); }});
}

void BackkeyExit::quit() {
    isQuitting_ = true;
    Global::Instance->GameE->RequestSaveGame.Raise();
    GetScene().QuitRequested = true;
}

void BackkeyExit::LateUpdate() {
    // No sooner: a turn that ends in this last frame must still find the score to save.
    if (std::exchange(isQuitting_, false)) Global::Instance->PlayStats->RestartToBegin();
}

}  // namespace zorvane
