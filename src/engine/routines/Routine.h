#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace zorvane {

/// What a suspended routine is waiting for. Whatever it is, the routine sleeps at least until the next frame.
struct Wait {
    float Length = 0;
    bool Unscaled = false;
};

inline Wait NextFrame() {
    return {};
}

inline Wait Seconds(float length) {
    return {length, false};
}

/// Keeps counting while the game's time is stopped.
inline Wait UnscaledSeconds(float length) {
    return {length, true};
}

/// A timed sequence, written as a coroutine. It does nothing until a scene object starts it or another
/// routine awaits it; the one that awaits goes on in the very frame in which it ends.
///
/// Take parameters by value: the caller's are gone after the first wait.
class [[nodiscard]] Routine {
public:
    /// Shared by a started routine and all that it awaits.
    struct Thread {
        std::coroutine_handle<> Innermost;
        Wait Awaited;
    };

    struct promise_type;

    /// One that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RoutineRunner;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

struct Routine::promise_type {
    Thread* thread = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();

    struct Call : std::suspend_always {
        Frame callee;

        bool await_ready() const noexcept { return !callee; }
        Frame await_suspend(Frame from) const noexcept {
            callee.promise().thread = from.promise().thread;
            callee.promise().caller = from;
            return callee;
        }
    };

    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame from) const noexcept { return from.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    [[noreturn]] void unhandled_exception() const { throw; }

    Call await_transform(const Routine& callee) const { return {{}, callee.frame_}; }
    std::suspend_always await_transform(Wait wait) {
        // A routine is always started by a runner, which sets `thread` before the first resume.
        *thread = {Frame::from_promise(*this), wait};  // NOLINT(clang-analyzer-core.CallAndMessage)
        return {};
    }
};

/// A started routine. Dropping the handle lets it run on.
class RoutineHandle {
public:
    void Stop();
    bool IsRunning() const;

private:
    friend class RoutineRunner;
    struct Task;

    std::weak_ptr<Task> task_;
};

}  // namespace zorvane
