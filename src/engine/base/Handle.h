#pragma once

#include <memory>

namespace zorvane {

/// The base of anything that a `Handle` can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// A pointer that turns null when its target is deleted.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : target_(&target), life_(static_cast<const Tracked&>(target).life_) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace zorvane
