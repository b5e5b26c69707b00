#pragma once

#include "engine/scene/Template.h"
#include "shell/pools/MonoPoolable.h"

namespace zorvane {

/// A first-in, first-out store of scene objects that makes one more whenever it runs out.
class PoolBase {
public:
    PoolBase(Template<MonoPoolable> recipe, int size, SceneObject& root);
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    const std::string& Name() const { return recipe_.Name; }
    /// How many objects it has made, and how many of them are out.
    int Size() const { return size_; }
    int InUse() const { return inUse_; }

protected:
    MonoPoolable& take();
    void giveBack(MonoPoolable& object);

private:
    MonoPoolable& make();
    void enqueue(MonoPoolable& object);

    Template<MonoPoolable> recipe_;
    SceneObject& root_;
    MonoPoolable* oldest_ = nullptr;
    MonoPoolable* newest_ = nullptr;
    int size_ = 0;
    int inUse_ = 0;
};

template <class T>
class APool : public PoolBase {
public:
    APool(const Template<T>& recipe, int size, SceneObject& root)
        : PoolBase({recipe.Name, recipe.Build}, size, root) {}

    T& GetObject() { return static_cast<T&>(take()); }
    /// Ends the object's tweens and routines. Giving it back twice does no harm.
    void ReturnObject(T& object) { giveBack(object); }
};

}  // namespace zorvane
