#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace zorvane {

class EventBase;

/// One handler's place in an event. Dropping it unsubscribes; assigning to it replaces the old
/// subscription. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();
    explicit operator bool() const { return slot_ && slot_->event; }

private:
    friend class EventBase;

    struct Slot {
        EventBase* event = nullptr;
    };

    explicit Subscription(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}

    std::shared_ptr<Slot> slot_;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    /// The handler is a callable, or an object and one of its methods.
    template <class Source, class... Handler>
    void Add(Source& event, Handler... handler) {
        all_.push_back(event.Subscribe(std::move(handler)...));
    }

    void Clear() { all_.clear(); }

private:
    std::vector<Subscription> all_;
};

/// The bookkeeping that every `Event` shares, whatever its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    int SubscriberCount() const { return subscribers_; }
    bool HasSubscribers() const { return subscribers_ > 0; }
    /// Subscriptions of every event in the process that are still in place, for finding leaks.
    static int AllSubscriberCount() { return allSubscribers_; }

protected:
    using Slot = Subscription::Slot;

    Subscription add(std::shared_ptr<Slot> slot);

    template <class Call>
    void forEachSlot(Call call) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = slots_.size(); i < count && walk.event; ++i) {
            // A copy, so that the handler outlives its call even if it ends the event's life.
            if (const std::shared_ptr<Slot> slot = slots_[i]; slot->event) call(*slot);
        }
    }

private:
    friend class Subscription;

    /// A raise in progress. The slots keep their places until the outermost one is over.
    struct Walk {
        explicit Walk(EventBase& raised);
        ~Walk();

        EventBase* event;  ///< Null once a handler has destroyed it.
        Walk* outer;
    };

    void remove(Slot& slot);
    void sweep();

    static inline std::atomic<int> allSubscribers_ = 0;

    std::vector<std::shared_ptr<Slot>> slots_;
    int subscribers_ = 0;
    Walk* walk_ = nullptr;
};

/// A multicast notification. Handlers run in the order they subscribed; one added or removed during a
/// raise is not called by that raise. A handler may destroy the event. Raising allocates nothing.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        return add(std::make_shared<HandlerSlot>(HandlerSlot{{}, std::move(handler)}));
    }

    template <class Owner, class Method>
    Subscription Subscribe(Owner* owner, Method method) {
        return Subscribe([owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Raise(Args... args) {
        forEachSlot([&](Slot& slot) { static_cast<HandlerSlot&>(slot).handler(args...); });
    }

private:
    struct HandlerSlot : Slot {
        Handler handler;
    };
};

/// A request that its owner answers. With no owner the answer is `Answer{}`.
template <class Answer, class... Args>
class Query {
public:
    Subscription Subscribe(std::function<Answer(Args...)> owner) {
        return event_.Subscribe(
            [owner = std::move(owner)](Answer& answer, Args... args) { answer = owner(args...); });
    }

    Answer Ask(Args... args) {
        Answer answer{};
        event_.Raise(answer, args...);
        return answer;
    }

    bool HasSubscribers() const { return event_.HasSubscribers(); }

private:
    Event<Answer&, Args...> event_;
};

}  // namespace zorvane
