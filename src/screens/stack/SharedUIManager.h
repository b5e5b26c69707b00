#pragma once

#include "engine/ui/Canvas.h"
#include "screens/stack/SceneSharedEle.h"
#include "screens/stack/SceneType.h"

namespace zorvane {

/// The bar of buttons that all screens share. It is drawn just above the top one.
class SharedUIManager : public Component {
public:
    struct Parts {
        Canvas& SharedCanvas;
        SceneObject& Background;
        SceneObject& BackBtn;
        SceneObject& Diamond;
        SceneObject& SettingBtn;
    };

    SharedUIManager(SceneObject& object, const Parts& parts) : Component(object), parts_(parts) {}

    Event<SceneSharedEle> OnElementTap;

    SceneSharedEle LastShowEle() const { return lastShowEle_; }
    void ShowSharedUI(SceneSharedEle ele);
    void ShowSharedUI(SceneSharedEle ele, int order, SortingLayer layer);

    void OnSettingBtnPress() { BtnGroupClassicPress(SceneType::SETTING); }
    /// Puts that screen in the place of the open classic one, or closes it if it is that one.
    void BtnGroupClassicPress(SceneType type);
    void OnElementBtnDown(SceneSharedEle ele) { OnElementTap.Raise(ele); }

    void SetNormalUI() { setScales(0.85f, 1); }
    void SetBigUI() { setScales(1, 1.2f); }

private:
    void setScales(float buttons, float coins);

    Parts parts_;
    SceneSharedEle lastShowEle_ = SceneSharedEle::NONE;
};

}  // namespace zorvane
