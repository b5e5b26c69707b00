/*
 * Queues touch reports as they arrive and hands them out one per Advance, so a whole tap within
 * one frame still shows its start and its end.
 */
#include "platform/Input.h"

namespace zorvane {

void Input::Press(Float2 position) {
    if (down_) return;
    down_ = true;
    finger_ = position;
    pending_.push_back({position, TouchPhase::Began});
}

void Input::Move(Float2 position) {
    if (!down_) return;
    finger_ = position;
    // Only back-to-back moves merge: a press, moves to 5 and 9 and a release leave Began, Moved at
    // 9 and Ended, for three frames.
    if (!pending_.empty() && pending_.back().Phase == TouchPhase::Moved) pending_.pop_back();
    pending_.push_back({position, TouchPhase::Moved});
}

void Input::Release(Float2 position) {
    finger_ = position;
    end(TouchPhase::Ended);
}

void Input::Cancel() {
    end(TouchPhase::Canceled);
}

void Input::end(TouchPhase phase) {
    if (!down_) return;
    down_ = false;
    pending_.push_back({finger_, phase});
}

void Input::Advance() {
    if (!pending_.empty()) {
        touch_ = pending_.front();
        pending_.erase(pending_.begin());
    } else if (touch_ && !touch_->IsOver()) {
        touch_->Phase = TouchPhase::Stationary;
    } else {
        touch_.reset();
    }

    // Back presses are also spent one a frame, whereas edits all arrive together.
    back_ = pendingBack_ > 0;
    if (back_) --pendingBack_;

    edits_.clear();
    edits_.swap(pendingEdits_);
}

}  // namespace zorvane
