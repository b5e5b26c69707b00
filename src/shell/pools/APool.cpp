/*
 * Keeps idle objects in a queue linked through the objects themselves, so storing one allocates
 * nothing; take removes from the front and giveBack adds at the back.
 */
#include "shell/pools/APool.h"

#include <utility>

#include "engine/base/Log.h"

namespace zorvane {

PoolBase::PoolBase(Template<MonoPoolable> recipe, int size, SceneObject& root)
    : recipe_(std::move(recipe)), root_(root) {
    for (int i = 0; i < size; ++i) enqueue(make());
}

MonoPoolable& PoolBase::make() {
    MonoPoolable& object = recipe_.Instantiate(root_, false);
    object.Init();
    ++size_;
    return object;
}

// When the queue is empty, newest_ may still point to an object that is out, so oldest_ alone
// decides.
void PoolBase::enqueue(MonoPoolable& object) {
    object.isInPool_ = true;
    (oldest_ ? newest_->nextInPool_ : oldest_) = &object;
    newest_ = &object;
}

MonoPoolable& PoolBase::take() {
    if (!oldest_) {
        Log::Info("Pool add more :{}", recipe_.Name);
        enqueue(make());
    }
    MonoPoolable& object = *oldest_;
    oldest_ = std::exchange(object.nextInPool_, nullptr);
    object.isInPool_ = false;
    ++inUse_;
    object.OnOutOfPool();
    return object;
}

void PoolBase::giveBack(MonoPoolable& object) {
    // A second return stops here, before it can spoil the count or the links.
    if (std::exchange(object.isInPool_, true)) return;
    --inUse_;
    object.Object().KillTweens();
    object.OnReturnToPool();
    enqueue(object);
}

}  // namespace zorvane
