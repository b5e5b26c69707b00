#pragma once

#include "screens/stack/UIManager.h"
#include "shell/states/GameState.h"

namespace zorvane {

/// A state that is nothing but one screen.
template <SceneType Screen>
class ScreenState : public GameStateBase {
public:
    void OnActive(GameState /*lastState*/) override { uiMgr_.PushScene(Screen); }
    void OnDeactive(GameState /*newState*/) override { uiMgr_.CloseScene(Screen); }

private:
    UIManager& uiMgr_ = *Global::Instance->UIMgr;
};

using GameStateMainMenu = ScreenState<SceneType::MAIN_MENU>;
using GameStateShop = ScreenState<SceneType::SHOP>;

}  // namespace zorvane
