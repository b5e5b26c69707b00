#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace zorvane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    Float2 Position{0, 0};  ///< Pixels from the screen's lower-left corner.
    TouchPhase Phase = TouchPhase::Ended;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// One keystroke, or one paste, meant for a text field.
struct TextEdit {
    enum class Kind { Insert, Backspace, Delete, Left, Right, Home, End, Enter };

    Kind What = Kind::Insert;
    std::string Text;
};

/// The one finger, the back key and typing. The platform reports them as they come; the engine takes them
/// a frame at a time, so that a press, a move and a release are each seen however quickly they follow.
class Input {
public:
    Input() { pending_.reserve(16); }

    void Press(Float2 position);
    void Move(Float2 position);
    void Release(Float2 position);
    /// Ends the touch, if there is one, where it is.
    void Cancel();
    void PressBack() { ++pendingBack_; }
    void Edit(TextEdit edit) { pendingEdits_.push_back(std::move(edit)); }

    /// Moves on to the next frame's share of what was reported.
    void Advance();

    const std::optional<Touch>& CurrentTouch() const { return touch_; }
    bool BackPressed() const { return back_; }
    const std::vector<TextEdit>& Edits() const { return edits_; }

    /// Set while a text field has the focus: the platform should offer its keyboard.
    bool WantsText = false;

private:
    void end(TouchPhase phase);

    std::vector<Touch> pending_;
    std::optional<Touch> touch_;
    Float2 finger_{0, 0};
    bool down_ = false;
    int pendingBack_ = 0;
    bool back_ = false;
    std::vector<TextEdit> pendingEdits_;
    std::vector<TextEdit> edits_;
};

}  // namespace zorvane
