/*
 * Keeps the scene tree and spreads activity down it. The scene owns the objects; siblings form a
 * doubly linked list of plain pointers, changed only through link and unlink. SetActive, SetParent
 * and the scene's burial go through refreshActivity, which settles the flags of the whole branch
 * before any component hears of it.
 */
#include "engine/scene/SceneObject.h"

#include "engine/routines/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace zorvane {

SceneObject& SceneObject::AddChild(std::string name, bool active) {
    SceneObject& child =
        *scene_.objects_.emplace_back(std::make_unique<SceneObject>(scene_, std::move(name)));
    // The flags can be set directly: a new object has no components to tell.
    child.active_ = active;
    child.activeInTree_ = active && activeInTree_;
    child.link(*this);
    return child;
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (SceneObject* child = firstChild_; child; child = child->next_) {
        if (child->Name == name) return child;
        if (SceneObject* found = child->Find(name)) return found;
    }
    return nullptr;
}

// Callbacks follow only if the move changes activity; between two active parents there are none.
// The new parent must not lie below this object, or walks up the tree would never end.
void SceneObject::SetParent(SceneObject& parent) {
    unlink();
    link(parent);
    refreshActivity();
}

void SceneObject::Detach() {
    SetParent(scene_.Root());
}

// Expects a loose object, whose next_ is null, as unlink leaves it.
void SceneObject::link(SceneObject& parent) {
    parent_ = &parent;
    previous_ = parent.lastChild_;
    (previous_ ? previous_->next_ : parent.firstChild_) = this;
    parent.lastChild_ = this;
}

void SceneObject::unlink() {
    if (!parent_) return;
    (previous_ ? previous_->next_ : parent_->firstChild_) = next_;
    (next_ ? next_->previous_ : parent_->lastChild_) = previous_;
    parent_ = previous_ = next_ = nullptr;
}

Affine SceneObject::WorldMatrix() const {
    // The root never moves.
    return parent_ && parent_->parent_ ? parent_->WorldMatrix() * Local.Matrix() : Local.Matrix();
}

Float2 SceneObject::Position() const {
    return parent_ && parent_->parent_ ? parent_->WorldMatrix() * Local.Position : Local.Position;
}

void SceneObject::SetPosition(Float2 world) {
    // With a parent at (10, 0), neither turned nor scaled, world (12, 3) becomes local (2, 3).
    Local.Position = parent_ ? parent_->WorldMatrix().Inverse() * world : world;
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    refreshActivity();
}

void SceneObject::refreshActivity() {
    // Flags first, callbacks after: a callback may rearrange the very branch that is being walked.
    std::vector<Component*>& changed = scene_.changed_;
    // The shared vector serves as a stack. If this call holds entries 0 to 4, a nested call from a
    // callback starts at 5 and cuts back to 5. Growth may move the storage, hence the index in the
    // loop.
    const std::size_t first = changed.size();
    spreadActivity(!parent_ || parent_->activeInTree_, changed);
    for (std::size_t i = first; i < changed.size(); ++i) changed[i]->syncWithTree();
    changed.resize(first);
}

void SceneObject::spreadActivity(bool parentActive, std::vector<Component*>& changed) {
    const bool active = active_ && parentActive && !dead_;
    // Descendants depend on this flag and their own, so an unchanged object ends the walk.
    if (active == activeInTree_) return;
    activeInTree_ = active;
    ++routineEpoch_;
    for (const auto& component : components_) changed.push_back(component.get());
    for (SceneObject* child = firstChild_; child; child = child->next_)
        child->spreadActivity(active, changed);
}

void SceneObject::Destroy() {
    // Only queued: the object stays live for the rest of the frame.
    scene_.doomed_.push_back(this);
}

Component& SceneObject::adopt(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Already in components_, so OnCreate can find it through Get. On an active object, OnCreate
    // runs before Add returns.
    added.syncWithTree();
    return added;
}

RoutineHandle SceneObject::StartRoutine(Routine routine) {
    return scene_.Routines().Start(*this, std::move(routine));
}

void SceneObject::KillTweens() {
    // No tween is told here; the changed epoch marks the old ones as ended.
    ++tweenEpoch_;
    for (SceneObject* child = firstChild_; child; child = child->next_) child->KillTweens();
}

}  // namespace zorvane
