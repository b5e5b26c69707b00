/*
 * Ties events to subscriptions through shared slots, whose pointer to the event turns null once
 * either side lets go. Ending a subscription clears its slot and then sweeps it out of the list.
 * During a raise the sweep does nothing, and the end of the outermost walk catches up.
 */
#include "engine/base/Event.h"

#include <algorithm>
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
    allSubscribers_ -= subscribers_;
    for (const auto& slot : slots_) slot->event = nullptr;
    // Walks still on the stack see the null, stop their loops and leave the dead event alone.
    for (Walk* walk = walk_; walk; walk = walk->outer) walk->event = nullptr;
}

EventBase::Walk::Walk(EventBase& raised) : event(&raised), outer(std::exchange(raised.walk_, this)) {}

EventBase::Walk::~Walk() {
    if (!event) return;
    event->walk_ = outer;
    event->sweep();
}

Subscription EventBase::add(std::shared_ptr<Slot> slot) {
    slot->event = this;
    slots_.push_back(slot);
    ++subscribers_;
    ++allSubscribers_;
    return Subscription(std::move(slot));
}

void EventBase::remove(Slot& slot) {
    slot.event = nullptr;
    --subscribers_;
    --allSubscribers_;
    sweep();
}

void EventBase::sweep() {
    // Each live slot counts as one subscriber, so a surplus of slots means that the search below
    // finds an ended one.
    while (!walk_ && std::ssize(slots_) > subscribers_) {
        // Out of the list before it dies: what a handler owns may hold subscriptions to this very event.
        const auto ended = std::ranges::find(slots_, nullptr, &Slot::event);
        const std::shared_ptr<Slot> slot = std::move(*ended);
        slots_.erase(ended);
    }
}

}  // namespace zorvane
