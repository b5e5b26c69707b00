/*
 * Keeps the stack of open screens and a list of requests that have to wait. A push goes through
 * mustWait to either the list or show, and CloseScene goes through close to retryRequests. The
 * last item of activeScenes_ is the top screen, and positions in it set the drawing order.
 * Listeners and the screens' own hooks can push and close in the middle of these steps, so their
 * order matters.
 */
#include "screens/stack/UIManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "screens/stack/SharedUIManager.h"
#include "services/helpers/Helper.h"
#include "shell/GameEvents.h"
#include "view/Layers.h"

namespace zorvane {

void UIManager::Init() {
    if (std::exchange(isInited_, true)) return;
    activeScenes_.reserve(2 * AllScenes.size());
    requestedScenes_.reserve(2 * AllScenes.size());
    for (SceneBase* scene : AllScenes) {
        scenes_[scene->Type] = scene;
        scene->Init();
    }
}

void UIManager::PushScene(const SceneInfo& info) {
    // Raised for every push, even one that has to wait or has no screen.
    gameE_.OnScenePush.Raise(info.Type);
    if (!scenes_.contains(info.Type)) return Log::Error("Cant find scene type :{}", NameOf(info.Type));
    if (mustWait(info)) return requestedScenes_.push_back(info);
    show(info);
}

void UIManager::PushSceneDelay(const SceneInfo& info, float delay) {
    // The request is copied, and whether it must wait is judged when the delay ends.
    Object().StartRoutine(Korvel::Helper::DelayFunc(delay, [this, info] { PushScene(info); }));
}

void UIManager::CloseScene(SceneType type) {
    SceneBase* scene = FindScene(type);
    if (!scene) return;
    close(*scene);
    // Done here and not in close, so that no waiting request gets in while show is reopening a
    // screen.
    retryRequests();
}

SceneBase* UIManager::FindScene(SceneType type) const {
    const auto found = std::ranges::find(activeScenes_, type, &SceneBase::Type);
    return found == activeScenes_.end() ? nullptr : *found;
}

SceneBase* UIManager::FindScene(SceneGroup group) const {
    const auto found = std::ranges::find(activeScenes_, group, &SceneBase::Group);
    return found == activeScenes_.end() ? nullptr : *found;
}

bool UIManager::mustWait(const SceneInfo& info) const {
    const SceneBase& scene = (*this)[info.Type];
    // An open screen without AllowPushDuplicate isn't held back by the second test, and show then
    // closes and reopens it.
    return !scene.CanShowNow(activeScenes_) || (scene.AllowPushDuplicate && FindScene(info.Type));
}

void UIManager::show(const SceneInfo& info) {
    SceneBase& scene = (*this)[info.Type];
    if (FindScene(info.Type)) close(scene);
    if (!activeScenes_.empty()) activeScenes_.back()->OnDeactiveLogic();
    // Whoever heard of that close may have pushed the screen already.
    std::erase(activeScenes_, &scene);
    const int index = static_cast<int>(activeScenes_.size());
    activeScenes_.push_back(&scene);

    for (int i = 0; scene.IsFullScene && i < index; ++i) activeScenes_[i]->SetEnableRender(false);
    placeBar(scene, index);
    // If BaseUIIndex were 10, index 2 would get order 20 and its bar 25, still below index 3 at
    // 30.
    for (int i = 0; i <= index; ++i) activeScenes_[i]->SetRenderOrder(i * BaseUIIndex);
    scene.SetRenderLayer(SortingLayers::UI);
    scene.Show(info);
    gameE_.OnUIStackChange.Raise({.IsAdd = true, .IsLast = true, .Type = scene.Type});
}

void UIManager::close(SceneBase& scene) {
    const int index = static_cast<int>(std::ranges::find(activeScenes_, &scene) - activeScenes_.begin());
    const bool wasLast = &scene == activeScenes_.back();
    // Off the stack first, so that the screen may push and close others as it goes.
    std::erase(activeScenes_, &scene);
    scene.Close();

    if (scene.IsFullScene) uncoverBelow(index);
    if (!activeScenes_.empty()) {
        placeBar(*activeScenes_.back(), index);
        activeScenes_.back()->OnActiveLogic();
    }
    gameE_.OnUIStackChange.Raise({.IsAdd = false, .IsLast = wasLast, .Type = scene.Type});
}

void UIManager::uncoverBelow(int index) {
    for (int i = static_cast<int>(activeScenes_.size()) - 1; i >= 0; --i) {
        // With A, a full B and P open, closing B gives index 1. P has moved down to 1 and was not
        // hidden by B, so only A is enabled. Were P full too, the walk would stop there and A
        // would stay hidden.
        if (i < index) activeScenes_[i]->SetEnableRender(true);
        if (activeScenes_[i]->IsFullScene) return;
    }
}

void UIManager::placeBar(const SceneBase& scene, int index) {
    if (scene.SharedEle == SceneSharedEle::KEEP) return;
    SharedUIMgr.ShowSharedUI(scene.SharedEle, index * BaseUIIndex + BaseUIIndex / 2, SortingLayers::UI);
}

void UIManager::retryRequests() {
    // Each search starts over, because showing a screen can change the list.
    for (;;) {
        const auto ready =
            std::ranges::find_if(requestedScenes_, [this](const SceneInfo& info) { return !mustWait(info); });
        if (ready == requestedScenes_.end()) return;
        // Moved out and erased before show, which may add to the list and leave ready dangling.
        const SceneInfo info = std::move(*ready);
        requestedScenes_.erase(ready);
        show(info);
    }
}

}  // namespace zorvane
