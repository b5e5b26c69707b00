#include "platform/desktop/GlWindow.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace zorvane {
namespace {

constexpr Int2 Aspect{9, 16};
constexpr Int2 SmallestSize = Aspect * 20;
constexpr Int2 FallbackSize = Aspect * 60;
/// Leaves room for the title bar and a margin.
constexpr float ShareOfScreen = 0.9f;

constexpr std::pair<const char*, const char*> Hints[] = {
    {SDL_HINT_APP_NAME, "Zorvane"},
    {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
    // GLX ends the process when it finds no driver; EGL reports it.
    {SDL_HINT_VIDEO_X11_FORCE_EGL, "1"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    // A drag goes on outside the window, and its release is heard there.
    {SDL_HINT_MOUSE_AUTO_CAPTURE, "1"},
    // The first finger down arrives as the mouse, and further fingers are ignored.
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "1"},
};

constexpr std::pair<SDL_GLattr, int> ContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 0},
};

[[noreturn]] void failForLackOfGl() {
    throw GraphicsError(fmt::format(
        "Zorvane needs OpenGL ES 2, and the graphics driver does not offer it ({})", SDL_GetError()));
}

/// With no display to connect to, SDL quietly settles for a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

Int2 sizeForScreen() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return FallbackSize;
    const Int2 room = Int2(Float2(usable.w, usable.h) * ShareOfScreen) / Aspect;
    return Aspect * std::max(std::min(room.x, room.y), 1);
}

SDL_Window* createWindow(Int2 size) {
    for (const auto& [attribute, value] : ContextAttributes) SDL_GL_SetAttribute(attribute, value);

    constexpr Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow("Zorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) failForLackOfGl();
    SDL_SetWindowMinimumSize(window, std::min(size.x, SmallestSize.x), std::min(size.y, SmallestSize.y));
    return window;
}

/// Asks that a buffer, once shown, go on holding its picture when it is next drawn into, and answers whether
/// it will. SDL draws through EGL, whose current surface is the window's.
bool keepShownBuffers() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    // Refused where the window's configuration does not allow it, which leaves the surface as it was.
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    const bool asked = eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE;
    eglGetError();
    return asked && behaviour == EGL_BUFFER_PRESERVED;
}

Float2 sizeInPoints(SDL_Window* window) {
    Int2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    for (const auto& [name, value] : Hints) SDL_SetHint(name, value);
    if (kind == Kind::Offscreen || kind == Kind::OffscreenForgetful)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GraphicsError(fmt::format("Zorvane cannot open a window ({})", SDL_GetError()));
    }
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

GlWindow::GlWindow(Kind kind, std::optional<Int2> size)
    : video_(kind),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext),
      forgetful_(kind == Kind::OffscreenForgetful) {
    if (kind == Kind::OnScreen && fellBackToNoDisplay()) {
        throw GraphicsError("Zorvane cannot open a window (there is no display)");
    }
    window_.reset(createWindow(size ? *size : sizeForScreen()));
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) failForLackOfGl();
    SDL_GL_SetSwapInterval(1);
    keepsShown_ = kind == Kind::Offscreen || (!forgetful_ && keepShownBuffers());
}

void GlWindow::Show() {
    SDL_ShowWindow(window_.get());
}

void GlWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

void GlWindow::Present() {
    // Swapping would show a buffer that holds nothing known.
    if (std::exchange(keepShowing_, false)) return;
    SDL_GL_SwapWindow(window_.get());
    if (!forgetful_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Int2 GlWindow::SizeInPixels() const {
    Int2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

Float2 GlWindow::ToPixels(Int2 point) const {
    const Float2 points = sizeInPoints(window_.get());
    const Float2 middle = Float2(point) + 0.5f;
    return Float2(middle.x, points.y - middle.y) * (Float2(SizeInPixels()) / points);
}

float GlWindow::Dpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr);
    return dpi;
}

}  // namespace zorvane
