#pragma once

#include "screens/stack/SceneBase.h"

namespace zorvane {

class Text;
class ToggleSlide;

/// The switches, the way home and to the feedback form, and a second page that tells how to play.
class PopupSetting : public SceneBase {
public:
    static constexpr std::string_view SettingText = "SETTING";
    static constexpr std::string_view HowToPlayText = "HOW TO PLAY";

    struct Parts {
        ToggleSlide& MusicSlide;
        ToggleSlide& SoundSlide;
        ToggleSlide& VibrateSlide;
        Text& VersionTxt;
        Text& TittleTxt;
        SceneObject& HowToPlayObj;
        SceneObject& SettingObj;
    };

    PopupSetting(SceneObject& object, const Parts& parts) : SceneBase(object), parts_(parts) {}

    void Show(const SceneInfo& info) override;

    void OnBgmTap();
    void OnSfxTap();
    void OnVibrateTap();
    void OnHowToPlayTap();
    void OnCloseSettingBtn();
    void OnFeedbackTap();
    void OnHomeButton();

private:
    void OnInit() override;
    void showPage(bool howToPlay);
    void showSwitch(ToggleSlide& slide, bool on);

    Parts parts_;
    SoundManagerBase* soundMgr_ = nullptr;
};

}  // namespace zorvane
