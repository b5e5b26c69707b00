#pragma once

#include <memory>

#include "platform/MainQueue.h"

namespace zorvane {

/// Makes the callbacks that are handed to a provider. They may be called from any thread and at any time: the
/// handler runs on the main thread as the next frame begins, unless the relay is gone by then.
class Relay {
public:
    explicit Relay(MainQueue& queue) : queue_(queue) {}
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    /// The arguments are copied, so they must own what they hold.
    template <class Handler>
    auto To(Handler handler) const {
        return [&queue = queue_, life = std::weak_ptr(life_), handler](auto... args) {
            queue.Post([life, handler, args...] {
                if (!life.expired()) handler(args...);
            });
        };
    }

    /// Silences every callback made so far, with the calls that are on their way.
    void Detach() { life_ = std::make_shared<char>(); }

private:
    MainQueue& queue_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace zorvane
