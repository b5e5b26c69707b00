/*
 * Shows the title screen in place of the board and starts a match in the chosen mode. Show raises
 * the background to the UI layer and Close puts it back, so the two must stay paired.
 */
#include "screens/menus/MainMenuScene.h"

#include "engine/ui/Button.h"
#include "platform/Preferences.h"
#include "screens/menus/ModeBackground.h"
#include "screens/popups/GameOverPopup.h"
#include "shell/Game.h"
#include "view/Layers.h"

namespace zorvane {

void MainMenuScene::OnInit() {
    ShowModeBackground();
}

void MainMenuScene::Show(const SceneInfo& info) {
    SceneBase::Show(info);
    // In front of whatever effects the match has left behind.
    prefabRef_.BackgroundRender->Layer = SortingLayers::UI;
    parts_.ClassicObj.SetActive(!playStats_.IsUnlockGumMode);
    parts_.ModeObj.SetActive(playStats_.IsUnlockGumMode);
    prefabRef_.GameBoard->SetActive(false);
    ShowModeBackground();

    const bool pointsToNewMode = playStats_.TutorialNewMode;
    parts_.ClassicBtn.Interactable = !pointsToNewMode;
    parts_.ClassicBtnGraphic.Tint = pointsToNewMode ? Color{0.6f, 0.6f, 0.6f, 1} : White;
    parts_.Arrow.SetActive(pointsToNewMode);
}

void MainMenuScene::Close() {
    SceneBase::Close();
    prefabRef_.BackgroundRender->Layer = SortingLayers::Default;
}

void MainMenuScene::OnModeBtnPress() {
    // GameOverPopup reads this key to decide whether to offer a change of mode.
    Global::Instance->Prefs->SetInt(GameOverPopup::Key_Unlock_Gum_Mode, 1);
    playStats_.TutorialNewMode = false;
    play(GameMode::Gum);
}

void MainMenuScene::play(GameMode mode) {
    // Set before the switch, so that whatever the new state starts already reads the right mode.
    playStats_.GameMode = mode;
    Game::Instance->SwitchState(GameState::ACTION);
}

}  // namespace zorvane
