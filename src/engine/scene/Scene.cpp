/*
 * Drives the object tree through its frames and buries what was destroyed. Callbacks walk listed_,
 * which may grow meanwhile but is shortened only in endFrame; until then, idle components are
 * skipped by their live_ flag. Destruction is put off in the same way: objects wait in doomed_
 * until LateUpdate is over, then are retired, unlinked and freed.
 */
#include "engine/scene/Scene.h"

#include <utility>

#include "engine/animation/Tweener.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/ui/TouchRouter.h"
#include "platform/Display.h"
#include "platform/MainQueue.h"
#include "platform/Preferences.h"

namespace zorvane {

Scene::Scene(Platform& platform, std::uint64_t seed)
    : Chance(seed),
      platform_(platform),
      assets_(std::make_unique<Assets>(platform.files, platform.display.GetRenderer())),
      routines_(std::make_unique<RoutineRunner>(Time)),
      tweens_(std::make_unique<Tweener>(Time)),
      touches_(std::make_unique<TouchRouter>(*this)) {
    // Root() returns the front element, so this object must come first.
    objects_.push_back(std::make_unique<SceneObject>(*this, "Root"));
    listed_.reserve(2048);
    changed_.reserve(256);
}

Scene::~Scene() {
    // OnDisable and OnDestroy run here, while the objects they may reach for still exist.
    retire(Root());
    routines_->Clear();
    tweens_->Clear();
    // Newest first, so that what an object was built from outlives it.
    while (!objects_.empty()) objects_.pop_back();
}

void Scene::Frame(float seconds) {
    Time.Advance(seconds);
    platform_.mainQueue.Run();
    platform_.input.Advance();
    touches_->Update();
    runOnLive(&Component::Update);
    tweens_->Update();
    routines_->Update();
    endFrame();
}

void Scene::runOnLive(void (Component::*callback)()) {
    ForEachLive([callback](Component& component) {
        if (!std::exchange(component.started_, true)) component.OnFirstFrame();
        // OnFirstFrame may have switched the component off.
        if (component.live_) (component.*callback)();
    });
}

void Scene::endFrame() {
    runOnLive(&Component::LateUpdate);
    buryDoomed();
    unlistIdle();
    platform_.preferences.Flush();
}

void Scene::Draw() {
    // A page a frame, so that no frame carries them all.
    assets_->CompleteOnePage();
    if (MainCamera) MainCamera->Render();
}

void Scene::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    if (paused) platform_.input.Cancel();
    ForEachLive([paused](Component& component) { component.OnPause(paused); });
    // No frame may follow for a long time, or ever.
    platform_.preferences.Flush();
}

void Scene::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    ForEachLive([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::Quit() {
    // Told again even to a window that was in the background: the game has played on since.
    focused_ = true;
    SetFocused(false);
    SetPaused(true);
    ForEachLive([](Component& component) { component.OnQuit(); });
    // Buries what OnQuit destroyed and flushes the preferences once more.
    endFrame();
}

void Scene::list(Component& component) {
    if (!std::exchange(component.listed_, true)) listed_.push_back(&component);
}

void Scene::unlistIdle() {
    if (!std::exchange(hasIdleListed_, false)) return;
    // Clears listed_ in the same pass, so that a component which becomes live later is appended
    // anew.
    std::erase_if(listed_, [](Component* component) { return !(component->listed_ = component->live_); });
}

// The whole branch goes inactive first, so OnDisable comes before OnDestroy, and a parent hears
// OnDestroy before its children. Thanks to dead_, an object destroyed twice is retired once.
void Scene::retire(SceneObject& object) {
    if (std::exchange(object.dead_, true)) return;
    object.refreshActivity();
    for (const auto& component : object.components_) {
        if (component->created_) component->OnDestroy();
    }
    // Asks for the first child anew each time, because callbacks may rearrange the list.
    while (SceneObject* child = object.firstChild_) {
        retire(*child);
        child->unlink();
    }
}

void Scene::buryDoomed() {
    if (doomed_.empty()) return;
    // OnDestroy may doom further objects; each round takes the batch so far and leaves doomed_
    // free to fill.
    while (!doomed_.empty()) {
        for (SceneObject* object : std::exchange(doomed_, {})) {
            retire(*object);
            object->unlink();
        }
    }
    // The list holds raw pointers to components and the routines have hosts among the dead, so
    // both let go before the objects are freed.
    unlistIdle();
    routines_->DropStopped();
    std::erase_if(objects_, [](const auto& object) { return object->dead_; });
}

}  // namespace zorvane
