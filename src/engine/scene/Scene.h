#pragma once

#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/FrameTime.h"
#include "engine/scene/SceneObject.h"
#include "platform/Platform.h"

namespace zorvane {

class Assets;
class Camera;
class RoutineRunner;
class TouchRouter;
class Tweener;

/// The tree of objects, and the frame that moves them. A frame runs, in this order: work posted by other
/// threads, touches on the interface, `Update`, tweens, routines, `LateUpdate`, destruction.
class Scene {
public:
    Scene(Platform& platform, std::uint64_t seed);
    ~Scene();

    FrameTime Time;
    /// Chance for looks alone. Nothing that decides a match may draw from it.
    Random Chance;
    Camera* MainCamera = nullptr;
    int TargetFrameRate = 30;
    bool QuitRequested = false;

    Platform& GetPlatform() const { return platform_; }
    Assets& GetAssets() const { return *assets_; }
    RoutineRunner& Routines() const { return *routines_; }
    Tweener& Tweens() const { return *tweens_; }
    TouchRouter& Touches() const { return *touches_; }
    SceneObject& Root() const { return *objects_.front(); }
    int ObjectCount() const { return static_cast<int>(objects_.size()); }

    void Frame(float seconds);
    /// Draws what the main camera sees to the screen.
    void Draw();

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Focus loss, pause and quit, and then the end of a frame.
    void Quit();

    /// Components that become live during the walk are visited too.
    template <class Visit>
    void ForEachLive(Visit visit) const {
        for (std::size_t i = 0; i < listed_.size(); ++i) {  // NOLINT(modernize-loop-convert): the list grows
            if (listed_[i]->live_) visit(*listed_[i]);
        }
    }

    std::uint32_t NextSerial() { return ++serial_; }

private:
    friend class Component;
    friend class SceneObject;

    void list(Component& component);
    void runOnLive(void (Component::*callback)());
    void endFrame();
    void retire(SceneObject& object);
    void buryDoomed();
    void unlistIdle();

    Platform& platform_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<Tweener> tweens_;
    std::unique_ptr<TouchRouter> touches_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> listed_;
    std::vector<Component*> changed_;
    std::vector<SceneObject*> doomed_;
    std::uint32_t serial_ = 0;
    bool hasIdleListed_ = false;
    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace zorvane
