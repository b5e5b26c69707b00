#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace zorvane {

class Drawable;
class Widget;
class Scene;
class SceneObject;

/// A piece of behaviour on a scene object. It is *live* while it is enabled and its object is active in the
/// tree; only then does it hear the per-frame callbacks, in the order in which components became live.
///
/// A destructor must not reach for other objects, which may be gone already; `OnDestroy` may.
class Component : public Tracked {
public:
    explicit Component(SceneObject& object) : object_(object) {}
    virtual ~Component() = default;

    SceneObject& Object() const { return object_; }
    Scene& GetScene() const;

    /// Shows or hides the whole object.
    void SetActive(bool active);
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    bool IsLive() const { return live_; }

    // Far quicker than a cast, which walks the type's bases and compares their names when it fails.
    virtual Drawable* AsDrawable() { return nullptr; }
    virtual Widget* AsWidget() { return nullptr; }

protected:
    /// Once, when the object is first active in the tree.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, just before the first `Update` or `LateUpdate`.
    virtual void OnFirstFrame() {}
    virtual void Update() {}
    /// After every `Update`, tween and routine of the frame.
    virtual void LateUpdate() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// Only for a component that heard `OnCreate`.
    virtual void OnDestroy() {}

    float deltaTime() const;
    float unscaledDeltaTime() const;

    /// Subscribes for as long as the component exists.
    template <class Source, class... Handler>
    void listen(Source& event, Handler... handler) {
        subscriptions_.Add(event, std::move(handler)...);
    }

private:
    friend class Scene;
    friend class SceneObject;

    void syncWithTree();

    SceneObject& object_;
    Subscriptions subscriptions_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool listed_ = false;
    bool started_ = false;
};

/// A component with a colour that tweens and clips can change.
class Tinted : public Component {
public:
    using Component::Component;

    Color Tint = White;
};

}  // namespace zorvane
