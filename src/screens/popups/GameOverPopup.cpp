/*
 * Fills in the end-of-match popup and passes the player's choice on as an event. Show sets the
 * buttons and scores from the current mode before it announces the popup; the button handlers let
 * SceneBase act first and then raise their requests.
 */
#include "screens/popups/GameOverPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/save/SaveGameManager.h"
#include "view/sound/SoundID.h"

namespace zorvane {

void GameOverPopup::Show(const SceneInfo& info) {
    SceneBase::Show(info);
    showButtons();
    showScores();
    gameE_.OnGameOverOpen.Raise();
}

void GameOverPopup::showButtons() {
    const bool offersMode = Global::Instance->Prefs->GetInt(Key_Unlock_Gum_Mode) == 1;
    parts_.TwoButton.SetActive(offersMode);
    parts_.OneButton.SetActive(!offersMode);

    // The button names the mode that is not being played, so a Gum match offers the classic one.
    const bool inGum = playStats_.GameMode == GameMode::Gum;
    parts_.ChangeModeText.SetText(inGum ? "CLASSIC\nMODE" : "VOBBIN MODE");
    parts_.ModeSprImg.Picture = inGum ? &parts_.ClassicModeSpr : &parts_.GumModeSpr;
}

void GameOverPopup::showScores() {
    const int highScore =
        Global::Instance->SaveGameMgr->SavedPack().SaveData.HighScoreOf(playStats_.GameMode);
    parts_.ScoreTxt.SetText(std::to_string(playStats_.Score));
    parts_.HighScoreTxt.SetText(std::to_string(highScore));

    // The record is already this match's score when it beat the old one; a match that scored nothing
    // beats nothing, even on a record that is still nought.
    const bool isRecord = playStats_.Score > 0 && highScore == playStats_.Score;
    parts_.NewHighScoreTxt.SetText(isRecord ? "New High Score" : "High Score");
    parts_.NewHighScoreBanner.SetActive(isRecord);
}

void GameOverPopup::confirm() {
    // Named with its class on purpose: a plain call would reach the override below, which calls
    // confirm again without end.
    SceneBase::OnButtonOK();
    gameE_.RequestPlaySFX.Raise(SoundID::BTN_CLICK_POSITIVE);
}

void GameOverPopup::OnButtonOK() {
    confirm();
    const auto restart = [this] { gameE_.RequestRestartLevel.Raise(); };
    // With a listener, the restart is handed over as a callback and waits for it to be called;
    // without one, it happens at once.
    if (gameE_.OpenRatePopup.HasSubscribers()) return gameE_.OpenRatePopup.Raise(restart);
    restart();
}

void GameOverPopup::OnChangeMode() {
    confirm();
}

void GameOverPopup::OnButtonClose() {
    SceneBase::OnButtonClose();
    gameE_.RequestStopPlayingAndGoHome.Raise();
}

}  // namespace zorvane
