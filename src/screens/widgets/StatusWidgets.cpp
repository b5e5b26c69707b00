/*
 * Keeps three on-screen texts in step with the match. The two scores are rewritten on events, and
 * the gravity counter compares its value each frame. Each `refresh` reads the current state
 * afresh, so a widget is also right when it is shown after changes it did not display.
 */
#include "screens/widgets/StatusWidgets.h"

#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/save/SaveGameManager.h"

namespace zorvane {

void ScoreUI::OnCreate() {
    GameEvents& gameE = *Global::Instance->GameE;
    // The event carries the new total, so the statistics are not read here.
    listen(gameE.OnScoreChange,
           [this](int /*points*/, int total) { scoreTxt_.SetText(std::to_string(total)); });
    listen(gameE.OnLevelStart, this, &ScoreUI::refresh);
}

void ScoreUI::refresh() {
    scoreTxt_.SetText(std::to_string(Global::Instance->PlayStats->Score));
}

void HighScoreUI::OnCreate() {
    listen(Global::Instance->GameE->OnLevelStart, this, &HighScoreUI::refresh);
}

void HighScoreUI::refresh() {
    const PlayerSaveData& saveData = Global::Instance->SaveGameMgr->SavedPack().SaveData;
    highScoreTxt_.SetText(std::to_string(saveData.HighScoreOf(Global::Instance->PlayStats->GameMode)));
}

void GravityTurnUI::Update() {
    if (playStats_.GravityTurn != lastGravity_) refresh();
}

void GravityTurnUI::refresh() {
    // Remembering the shown value lets `Update` skip building the text until the number changes
    // again.
    lastGravity_ = playStats_.GravityTurn;
    gravityTurn_.SetActive(lastGravity_ > 0);
    gravityTurn_.SetText("Gravity " + std::to_string(lastGravity_));
}

}  // namespace zorvane
