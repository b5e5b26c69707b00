#pragma once

#include "screens/stack/SceneBase.h"

namespace zorvane {

class Image;
class Text;

/// The end of a match: its score, the record, and the ways on.
class GameOverPopup : public SceneBase {
public:
    static constexpr std::string_view Key_Unlock_Gum_Mode = "Key_Unlock_Gum_Mode";

    struct Parts {
        Text& HighScoreTxt;
        Text& ScoreTxt;
        SceneObject& OneButton;
        SceneObject& TwoButton;
        Text& ChangeModeText;
        Image& ModeSprImg;
        const Sprite& GumModeSpr;
        const Sprite& ClassicModeSpr;
        Image& NewHighScoreBanner;
        Text& NewHighScoreTxt;
    };

    GameOverPopup(SceneObject& object, const Parts& parts) : SceneBase(object), parts_(parts) {}

    void Show(const SceneInfo& info) override;
    /// Replay.
    void OnButtonOK() override;
    /// Home.
    void OnButtonClose() override;
    /// Closes the popup; it switches no mode itself.
    void OnChangeMode();

private:
    void showButtons();
    void showScores();
    void confirm();

    Parts parts_;
    const SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
};

}  // namespace zorvane
