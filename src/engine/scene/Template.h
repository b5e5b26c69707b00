#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace zorvane {

/// A recipe for a scene object whose main component is a `T`.
template <class T>
struct Template {
    std::string Name;
    /// Fills in a new object, which stays inactive until it is whole.
    std::function<T&(SceneObject&)> Build;

    T& Instantiate(SceneObject& parent, bool active = true) const {
        SceneObject& object = parent.AddChild(Name, false);
        T& component = Build(object);
        object.SetActive(active);
        return component;
    }
};

}  // namespace zorvane
