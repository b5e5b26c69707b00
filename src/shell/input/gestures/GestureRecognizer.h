#pragma once

#include <span>

#include "engine/base/Event.h"
#include "platform/Input.h"

namespace zorvane {

enum class GestureState {
    Possible,  ///< Waiting for touches that make the gesture.
    Began,
    Executing,  ///< Under way, and something changed.
    Ended,
};

/// One kind of gesture, told from the touches of every frame. It tells its listeners at every change of
/// state, and on every frame in which it goes on changing.
class GestureRecognizer {
public:
    virtual ~GestureRecognizer() = default;

    /// The touches down in this frame, in pixels, and the time in seconds.
    virtual void Feed(std::span<const Touch> touches, double now) = 0;
    /// Drops the gesture under way. The touches that made it count for nothing until they are lifted.
    virtual void Reset() = 0;

    GestureState State() const { return state_; }
    bool IsActive() const { return state_ == GestureState::Began || state_ == GestureState::Executing; }
    /// Where the gesture is, in pixels: the middle of its touches.
    Float2 Focus() const { return focus_; }

    Event<GestureRecognizer&> OnStateChange;

protected:
    void enter(GestureState state) {
        state_ = state;
        OnStateChange.Raise(*this);
        if (state_ == GestureState::Ended) state_ = GestureState::Possible;
    }
    void drop() { state_ = GestureState::Possible; }

    Float2 focus_{0, 0};

private:
    GestureState state_ = GestureState::Possible;
};

}  // namespace zorvane
