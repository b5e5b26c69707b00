#pragma once

#include "engine/scene/SceneObject.h"

namespace zorvane {

/// What a pool asks of the things it keeps.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual bool IsInPool() const = 0;
    /// Once, when the pool has made it.
    virtual void Init() = 0;
    virtual void OnOutOfPool() = 0;
    virtual void OnReturnToPool() = 0;
    virtual SceneObject& GetSceneObject() const = 0;
};

/// The base of every pooled scene object: active while it is out, inactive while it is in.
class MonoPoolable : public Component, public IPoolable {
public:
    using Component::Component;

    bool IsInPool() const final { return isInPool_; }
    void Init() override {}
    void OnOutOfPool() override { SetActive(true); }
    void OnReturnToPool() override { SetActive(false); }
    SceneObject& GetSceneObject() const final { return Object(); }

private:
    friend class PoolBase;

    bool isInPool_ = false;
    MonoPoolable* nextInPool_ = nullptr;
};

}  // namespace zorvane
