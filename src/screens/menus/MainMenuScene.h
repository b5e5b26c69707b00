/*
 * Declares the title screen, whose two play buttons both lead to one private play method and
 * differ in the mode they pass.
 */
#pragma once

#include "screens/stack/SceneBase.h"
#include "shell/match/MatchSetup.h"

namespace zorvane {

class Button;

/// The title screen, which the player reaches by going home from a match.
class MainMenuScene : public SceneBase {
public:
    // Holds references, not owned objects, so whatever is passed in has to outlive the scene that
    // keeps this copy.
    struct Parts {
        SceneObject& ClassicObj;
        SceneObject& ModeObj;
        Button& ClassicBtn;
        Tinted& ClassicBtnGraphic;
        SceneObject& Arrow;
    };

    MainMenuScene(SceneObject& object, const Parts& parts) : SceneBase(object), parts_(parts) {}

    void Show(const SceneInfo& info) override;
    void Close() override;

    void OnPlayBtnPress() { play(GameMode::Classic); }
    void OnModeBtnPress();

private:
    void OnInit() override;
    void play(GameMode mode);

    Parts parts_;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
    PrefabReference& prefabRef_ = *Global::Instance->PrefabRef;
};

}  // namespace zorvane
