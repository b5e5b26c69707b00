/*
 * Carries a screen through its set-up, showing and closing. Show keeps the request, sets up if
 * needed, hands over the list, and only then makes the object visible and active. The button
 * answers go through UIManager, which takes the screen off its stack and calls Close.
 */
#include "screens/stack/SceneBase.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Canvas.h"
#include "screens/stack/UIManager.h"

namespace zorvane {

SceneBase::SceneBase(SceneObject& object)
    : Component(object), canvasGroup_(*object.Get<CanvasGroup>()), canvas_(*object.Get<Canvas>()) {}

void SceneBase::Init() {
    // OnCreate, UIManager and Show all lead here, and only the first call reaches OnInit.
    if (!std::exchange(isInited_, true)) OnInit();
}

void SceneBase::Show(const SceneInfo& info) {
    info_ = info;
    Init();
    SetInfo(info.AdditionInfo);
    SetEnableRender(true);
    OnActiveLogic();
}

void SceneBase::Close() {
    SetEnableRender(false);
    OnDeactiveLogic();
}

void SceneBase::SetEnableRender(bool isEnable) {
    SetActive(isEnable);
}

void SceneBase::SetRenderOrder(int order) {
    canvas_.Order = order;
}

void SceneBase::SetRenderLayer(SortingLayer layer) {
    canvas_.Layer = layer;
}

void SceneBase::closeAndRun(const std::function<void()>& callback) {
    // A copy: closing may show this same screen again, with a waiting request and its callbacks.
    const std::function<void()> answer = callback;
    uiMgr_.CloseScene(Type);
    if (answer) answer();
}

bool PopupBase::CanShowNow(std::span<SceneBase* const> stack) const {
    // A popup that is already open counts against itself, while a CLASSIC screen never waits here.
    const auto isPopup = [](const SceneBase* scene) { return scene->Group == SceneGroup::POPUP; };
    return !isPopup(this) || std::ranges::none_of(stack, isPopup);
}

void PopupBase::OnBtnClose() {
    uiMgr_.CloseScene(Type);
}

}  // namespace zorvane
