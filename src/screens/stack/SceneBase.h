#pragma once

#include <span>

#include "engine/render/Drawable.h"
#include "screens/stack/SceneInfo.h"
#include "screens/stack/SceneSharedEle.h"
#include "shell/Global.h"

namespace zorvane {

class Canvas;
class CanvasGroup;

enum class SceneGroup { CLASSIC = 1, POPUP };

/// A screen or a popup. Its object, which carries a canvas and a canvas group, is there for the whole run and
/// inactive while it is closed.
class SceneBase : public Component {
public:
    explicit SceneBase(SceneObject& object);

    SceneType Type = SceneType::ACTION;
    SceneGroup Group = SceneGroup::POPUP;
    SceneSharedEle SharedEle = SceneSharedEle::KEEP;
    /// Hides the screens below it.
    bool IsFullScene = false;
    /// A push while it is open waits for it to close, instead of showing it afresh.
    bool AllowPushDuplicate = false;

    bool IsActivedLogic() const { return isActivedLogic_; }

    void Init();
    virtual void Show(const SceneInfo& info);
    virtual void Close();
    virtual void SetEnableRender(bool isEnable);
    virtual bool CanShowNow(std::span<SceneBase* const> /*stack*/) const { return true; }
    void SetRenderOrder(int order);
    void SetRenderLayer(SortingLayer layer);

    /// It has come to be on top. This may be said again without a word to the contrary in between.
    virtual void OnActiveLogic() { isActivedLogic_ = true; }
    virtual void OnDeactiveLogic() { isActivedLogic_ = false; }

    virtual void OnButtonClose() { closeAndRun(info_.OnCancelClick); }
    virtual void OnButtonOK() { closeAndRun(info_.OnOkClick); }

protected:
    /// Once, when the managers exist.
    virtual void OnInit() {}
    virtual void SetInfo(const InfoList& /*infos*/) {}

    UIManager& uiMgr_ = *Global::Instance->UIMgr;
    GameEvents& gameE_ = *Global::Instance->GameE;
    CanvasGroup& canvasGroup_;
    /// The request that it was last shown with.
    SceneInfo info_;

private:
    void OnCreate() override { Init(); }
    void closeAndRun(const std::function<void()>& callback);

    Canvas& canvas_;
    bool isInited_ = false;
    bool isActivedLogic_ = false;
};

/// A popup that waits until no other popup is open.
class PopupBase : public SceneBase {
public:
    using SceneBase::SceneBase;

    bool CanShowNow(std::span<SceneBase* const> stack) const override;
    /// Closes it without running a callback.
    void OnBtnClose();
};

}  // namespace zorvane
