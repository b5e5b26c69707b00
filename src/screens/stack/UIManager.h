#pragma once

#include <map>
#include <vector>

#include "screens/stack/SceneBase.h"

namespace zorvane {

class SharedUIManager;

/// The stack of open screens, and the requests that wait their turn. Screens may be pushed and closed from
/// inside any callback.
class UIManager : public Component {
public:
    /// The step in drawing order from one place in the stack to the next.
    static constexpr int BaseUIIndex = 10;

    UIManager(SceneObject& object, SharedUIManager& sharedBar) : Component(object), SharedUIMgr(sharedBar) {}

    std::vector<SceneBase*> AllScenes;
    SharedUIManager& SharedUIMgr;

    void Init();

    void PushScene(SceneType type, InfoList infos = {}) { PushScene(SceneInfo{type, std::move(infos)}); }
    void PushScene(const SceneInfo& info);
    void PushSceneDelay(const SceneInfo& info, float delay);
    void CloseScene(SceneType type);

    /// The lowest open screen of that type or group, if there is one.
    SceneBase* FindScene(SceneType type) const;
    SceneBase* FindScene(SceneGroup group) const;
    /// From the bottom up.
    const std::vector<SceneBase*>& ActiveScenes() const { return activeScenes_; }
    /// Open or not. The type must have a screen.
    SceneBase& operator[](SceneType type) const { return *scenes_.at(type); }

private:
    bool mustWait(const SceneInfo& info) const;
    void show(const SceneInfo& info);
    void close(SceneBase& scene);
    void uncoverBelow(int index);
    void placeBar(const SceneBase& scene, int index);
    void retryRequests();

    GameEvents& gameE_ = *Global::Instance->GameE;
    std::map<SceneType, SceneBase*> scenes_;
    std::vector<SceneBase*> activeScenes_;
    std::vector<SceneInfo> requestedScenes_;
    bool isInited_ = false;
};

}  // namespace zorvane
