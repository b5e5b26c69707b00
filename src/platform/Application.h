#pragma once

namespace zorvane {

/// The program, as a platform's main loop drives it.
class Application {
public:
    virtual ~Application() = default;

    /// Advances by one frame that took `seconds`.
    virtual void Frame(float seconds) = 0;
    virtual void Draw() = 0;

    virtual void SetFocused(bool focused) = 0;
    virtual void SetPaused(bool paused) = 0;
    /// Delivers focus loss, pause and quit, and finishes the frame so that whatever they ask for is saved.
    virtual void Quit() = 0;

    virtual bool WantsToQuit() const = 0;
    virtual int TargetFrameRate() const = 0;
};

}  // namespace zorvane
