/*
 * Shows the parts of the shared bar that a screen asks for by flags, and switches between classic
 * screens. UIManager passes the flags, order and layer as screens open and close, except for a
 * screen that wants KEEP.
 */
#include "screens/stack/SharedUIManager.h"

#include "screens/stack/UIManager.h"

namespace zorvane {

void SharedUIManager::ShowSharedUI(SceneSharedEle ele) {
    SetActive(true);
    parts_.BackBtn.SetActive(HasAny(ele, SceneSharedEle::BACK));
    // The background goes with any request but NONE, even one without buttons.
    parts_.Background.SetActive(ele != SceneSharedEle::NONE);
    parts_.Diamond.SetActive(HasAny(ele, SceneSharedEle::COIN));
    parts_.SettingBtn.SetActive(HasAny(ele, SceneSharedEle::SETTING));
    lastShowEle_ = ele;
}

void SharedUIManager::ShowSharedUI(SceneSharedEle ele, int order, SortingLayer layer) {
    ShowSharedUI(ele);
    parts_.SharedCanvas.Sort(layer, order);
}

void SharedUIManager::BtnGroupClassicPress(SceneType type) {
    UIManager& uiMgr = *Global::Instance->UIMgr;
    if (const SceneBase* open = uiMgr.FindScene(SceneGroup::CLASSIC)) {
        uiMgr.CloseScene(open->Type);
        // Pressing the button of the screen just closed leaves it closed, so the button works as a
        // toggle.
        if (open->Type == type) return;
    }
    uiMgr.PushScene(type);
}

void SharedUIManager::setScales(float buttons, float coins) {
    parts_.BackBtn.Local.Scale = parts_.SettingBtn.Local.Scale = Float2(buttons);
    parts_.Diamond.Local.Scale = Float2(coins);
}

}  // namespace zorvane
