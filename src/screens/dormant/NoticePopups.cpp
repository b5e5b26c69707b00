/*
 * Turns star counts into the text of a notice, and makes the new mode popup set TutorialNewMode
 * when shown and switch to the main menu on OK.
 */
#include "screens/dormant/NoticePopups.h"

#include <fmt/core.h>

#include "shell/Game.h"
#include "shell/SinglePlayStatistics.h"

namespace zorvane {

void PopupNoticeSingleImg::SetInfo(const InfoList& infos) {
    if (infos.size() < 3) return;
    const int* have = std::get_if<int>(&infos[1]);
    const int* need = std::get_if<int>(&infos[2]);
    if (!have || !need) return;
    // With 3 owned and 5 needed, 2 are missing, which gives "2 more stars" and "3 / 5".
    const int missing = *need - *have;
    TextPopup::SetInfo({infos[0], fmt::format(MSG_TEXT_TEMPLATE, missing, missing >= 2 ? "s" : ""),
                        fmt::format(MSG_NUMBER_TEMPLATE, *have, *need)});
}

void NewModePopup::Show(const SceneInfo& info) {
    SceneBase::Show(info);
    Global::Instance->PlayStats->TutorialNewMode = true;
}

void NewModePopup::OnButtonOK() {
    SceneBase::OnButtonOK();
    Game::Instance->SwitchState(GameState::MAIN_MENU);
}

}  // namespace zorvane
