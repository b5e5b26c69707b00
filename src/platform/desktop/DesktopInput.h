#pragma once

union SDL_Event;
struct SDL_KeyboardEvent;

namespace zorvane {

class GlWindow;
class Input;

/// Turns the mouse, a finger and the keyboard into the game's touch, back key and typing.
class DesktopInput {
public:
    DesktopInput(const GlWindow& window, Input& input) : window_(window), input_(input) {}

    void Handle(const SDL_Event& event);
    /// Keeps the system's text entry switched on just while a field wants it.
    void UpdateTextEntry();

private:
    void handleKey(const SDL_KeyboardEvent& key);
    void paste();

    const GlWindow& window_;
    Input& input_;
};

}  // namespace zorvane
