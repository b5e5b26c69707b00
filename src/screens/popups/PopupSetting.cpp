/*
 * Shows and flips the music, sound and vibration switches, whose values live in the sound manager
 * and not here. Each tap sets the opposite value and reads it back, so the slide shows what the
 * manager holds. Two pages share the popup, and showPage keeps just one of them visible.
 */
#include "screens/popups/PopupSetting.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "screens/stack/SceneTemplate.h"
#include "screens/stack/UIManager.h"
#include "screens/widgets/ToggleSlide.h"
#include "services/helpers/GameVersion.h"
#include "shell/GameEvents.h"
#include "view/sound/SoundID.h"
#include "view/sound/SoundManagerBase.h"

namespace zorvane {

void PopupSetting::OnInit() {
    soundMgr_ = Global::Instance->SoundMgr;
    parts_.VersionTxt.SetText(
        fmt::format("Version {}({})", GameVersion::versionString, GameVersion::buildNumber));
}

void PopupSetting::Show(const SceneInfo& info) {
    SceneBase::Show(info);
    parts_.MusicSlide.Show(soundMgr_->IsBGM());
    parts_.SoundSlide.Show(soundMgr_->IsSFX());
    parts_.VibrateSlide.Show(soundMgr_->IsVibrate());
    // The page is not remembered, so each opening starts on the switches.
    showPage(/*howToPlay*/ false);
}

void PopupSetting::showPage(bool howToPlay) {
    parts_.SettingObj.SetActive(!howToPlay);
    parts_.HowToPlayObj.SetActive(howToPlay);
    parts_.TittleTxt.SetText(howToPlay ? HowToPlayText : SettingText);
}

void PopupSetting::showSwitch(ToggleSlide& slide, bool on) {
    // The click is asked for only on turning on. OnSfxTap sets the new value first, so the request
    // finds effects already on.
    if (on) gameE_.RequestPlaySFX.Raise(SoundID::BTN_CLICK_POSITIVE);
    slide.Show(on);
}

void PopupSetting::OnBgmTap() {
    soundMgr_->SetBGM(!soundMgr_->IsBGM());
    showSwitch(parts_.MusicSlide, soundMgr_->IsBGM());
}

void PopupSetting::OnSfxTap() {
    soundMgr_->SetSFX(!soundMgr_->IsSFX());
    showSwitch(parts_.SoundSlide, soundMgr_->IsSFX());
}

void PopupSetting::OnVibrateTap() {
    soundMgr_->SetVibrate(!soundMgr_->IsVibrate());
    parts_.VibrateSlide.Show(soundMgr_->IsVibrate());
}

void PopupSetting::OnHowToPlayTap() {
    showPage(/*howToPlay*/ true);
    gameE_.OnHowToPlayTap.Raise();
}

void PopupSetting::OnCloseSettingBtn() {
    // On the second page this button goes back, and only on the first does it close the popup.
    if (parts_.HowToPlayObj.IsActive()) return showPage(/*howToPlay*/ false);
    OnButtonClose();
}

void PopupSetting::OnFeedbackTap() {
    uiMgr_.PushScene(SceneType::POPUP_FEEDBACK);
}

void PopupSetting::OnHomeButton() {
    uiMgr_.CloseScene(Type);
    // The lambda may keep this, since the object outlives its closing.
    uiMgr_.PushScene(SceneTemplate::AskClearSave([this] {
        gameE_.OnHomeButtonPressed.Raise();
        gameE_.RequestStopPlayingAndGoHome.Raise();
    }));
}

}  // namespace zorvane
