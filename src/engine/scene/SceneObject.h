#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/scene/Component.h"

namespace zorvane {

class Routine;
class RoutineHandle;

/// Which cameras see an object, and which point queries find it. The game gives the values their meaning.
enum class ObjectLayer : std::uint8_t { Default };

/// A node of the scene tree: a placement, children, and the components that give it looks and behaviour.
class SceneObject : public Tracked {
public:
    SceneObject(Scene& scene, std::string name) : Name(std::move(name)), scene_(scene) {}

    std::string Name;
    Transform Local;
    ObjectLayer Layer = ObjectLayer::Default;

    Scene& GetScene() const { return scene_; }

    SceneObject& AddChild(std::string name, bool active = true);
    SceneObject* Parent() const { return parent_; }
    SceneObject* FirstChild() const { return firstChild_; }
    SceneObject* NextSibling() const { return next_; }
    /// The first object of that name anywhere below this one.
    SceneObject* Find(std::string_view name) const;
    /// Makes this the last child of `parent`, keeping its local placement.
    void SetParent(SceneObject& parent);
    /// Moves to the top level of the scene, keeping its local placement.
    void Detach();

    Affine WorldMatrix() const;
    Float2 Position() const;
    void SetPosition(Float2 world);

    void SetActive(bool active);
    bool IsActive() const { return active_; }
    bool IsActiveInTree() const { return activeInTree_; }
    /// Removes this object and everything below it at the end of the frame.
    void Destroy();

    /// Constructs a `T(*this, args...)`.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }

    template <class T>
    T* Get() const {
        for (const auto& held : components_) {
            Component& component = *held;
            if constexpr (std::is_final_v<T>) {
                // A type with no heirs is told at once; a cast that fails walks all the bases.
                if (typeid(component) == typeid(T)) return static_cast<T*>(&component);
            } else if (auto* found = dynamic_cast<T*>(&component)) {
                return found;
            }
        }
        return nullptr;
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    /// On this object or the first one below it.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (SceneObject* child = firstChild_; child && !found; child = child->next_) {
            found = child->GetInChildren<T>();
        }
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Runs `routine` to its first wait. It stops when this object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    /// Ends the tweens of this object and of everything below it, without completing them.
    void KillTweens();
    /// Keeps a subscription for as long as this object exists.
    void Keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

    /// These change whenever the object's routines, or its tweens, are to end.
    unsigned RoutineEpoch() const { return routineEpoch_; }
    unsigned TweenEpoch() const { return tweenEpoch_; }

private:
    friend class Scene;

    Component& adopt(std::unique_ptr<Component> component);
    void link(SceneObject& parent);
    void unlink();
    void refreshActivity();
    void spreadActivity(bool parentActive, std::vector<Component*>& changed);

    Scene& scene_;
    SceneObject* parent_ = nullptr;
    SceneObject* firstChild_ = nullptr;
    SceneObject* lastChild_ = nullptr;
    SceneObject* previous_ = nullptr;
    SceneObject* next_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Subscription> subscriptions_;
    unsigned routineEpoch_ = 0;
    unsigned tweenEpoch_ = 0;
    bool active_ = true;
    bool activeInTree_ = true;
    bool dead_ = false;
};

}  // namespace zorvane
