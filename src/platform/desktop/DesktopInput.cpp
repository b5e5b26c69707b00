/*
 * Sorts SDL's events into presses, moves, edits and the back key, and passes them to the shared
 * input. The platform's loop hands over events before a frame and calls UpdateTextEntry after it,
 * so a wish for text that changed in that frame takes effect at once.
 */
#include "platform/desktop/DesktopInput.h"

#include <SDL.h>

#include <utility>

#include "platform/Input.h"
#include "platform/desktop/GlWindow.h"

namespace zorvane {
namespace {

using enum TextEdit::Kind;

constexpr std::pair<SDL_Keycode, TextEdit::Kind> EditingKeys[] = {
    {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete}, {SDLK_LEFT, Left},    {SDLK_RIGHT, Right},
    {SDLK_HOME, Home},           {SDLK_END, End},       {SDLK_RETURN, Enter}, {SDLK_KP_ENTER, Enter},
};

}  // namespace

void DesktopInput::Handle(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (button.button == SDL_BUTTON_LEFT) input_.Press(window_.ToPixels({button.x, button.y}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (button.button == SDL_BUTTON_LEFT) input_.Release(window_.ToPixels({button.x, button.y}));
            break;
        case SDL_MOUSEMOTION: input_.Move(window_.ToPixels({event.motion.x, event.motion.y})); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT:
            // Text can still arrive before the entry is switched off; with no field to take it, it
            // is dropped.
            if (input_.WantsText) input_.Edit({Insert, event.text.text});
            break;
        default: break;
    }
}

void DesktopInput::UpdateTextEntry() {
    // SDL is called only when the two disagree, not on every frame.
    if (input_.WantsText == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (input_.WantsText) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void DesktopInput::handleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // A held Escape goes back once, whereas the editing keys below do repeat: a held Backspace
    // goes on deleting.
    if (code == SDLK_ESCAPE && !key.repeat) input_.PressBack();
    if (!input_.WantsText) return;

    if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) paste();
    for (const auto& [editingKey, edit] : EditingKeys) {
        if (code == editingKey) input_.Edit({edit});
    }
}

void DesktopInput::paste() {
    // SDL allocates this copy, so SDL_free must release it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    // An empty clipboard makes no edit.
    if (text && *text) input_.Edit({Insert, text.get()});
}

}  // namespace zorvane
