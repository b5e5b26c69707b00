#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/base/Math.h"

struct SDL_Window;

namespace zorvane {

/// The machine cannot show the game. The message says why, in words meant for the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A window with an OpenGL ES 2 context. It stays hidden until it is shown.
class GlWindow {
public:
    enum class Kind {
        OnScreen,
        OnScreenIfPossible,
        Offscreen,  ///< Needs no display, and uses none. What it shows stays, since nothing is swapped.
        /// The same, but `Present` leaves the buffer holding a colour of its own, as the buffers of a window
        /// whose driver keeps nothing may: for trying how such a window is drawn.
        OffscreenForgetful,
    };

    /// With no `size` it is as large a portrait window as suits the screen. Throws `GraphicsError`.
    GlWindow(Kind kind, std::optional<Int2> size);

    void Show();
    void MakeCurrent();
    /// Puts what was drawn on the screen, unless told to keep showing what it shows. It may wait for the
    /// display's next refresh.
    void Present();
    /// Nothing new was drawn for the next `Present`.
    void KeepShowing() { keepShowing_ = true; }
    bool IsKeepingShown() const { return keepShowing_; }
    /// After `Present`, the buffer that is drawn into next still holds what is shown, so that only what
    /// changes need be drawn again. The window asks the driver for that, which may not offer it.
    bool KeepsWhatItShows() const { return keepsShown_; }
    /// Counts the times that the window may have lost what it showed: when it was uncovered or resized.
    std::uint64_t Losses() const { return losses_; }
    void LoseWhatIsShown() { ++losses_; }

    Int2 SizeInPixels() const;
    /// The middle of the point that the window system calls `point`, in pixels from the lower-left corner.
    Float2 ToPixels(Int2 point) const;
    /// 0 when unknown.
    float Dpi() const;

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool forgetful_;
    bool keepShowing_ = false;
    bool keepsShown_ = false;
    std::uint64_t losses_ = 0;
};

}  // namespace zorvane
