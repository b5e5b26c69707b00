#include "engine/base/Event.h"

#include <utility>

namespace zorvane {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        slot_ = std::move(other.slot_);
    }
    return *this;
}

void Subscription::Reset() {
    if (const auto slot = std::exchange(slot_, nullptr); slot && slot->event) slot->event->remove(*slot);
}

EventBase::~EventBase() {
    for (const auto& slot : slots_) slot->event = nullptr;
}

Subscription EventBase::add(std::shared_ptr<Slot> slot) {
    slot->event = this;
    slots_.push_back(slot);
    ++subscribers_;
    return Subscription(std::move(slot));
}

void EventBase::remove(Slot& slot) {
    slot.event = nullptr;
    --subscribers_;
    sweep();
}

void EventBase::sweep() {
    // A raise walks the slots by index, and the handler being dropped may be the one that is running.
    if (raising_ > 0 || std::ssize(slots_) == subscribers_) return;
    std::erase_if(slots_, [](const auto& slot) { return !slot->event; });
}

}  // namespace zorvane
