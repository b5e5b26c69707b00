#include "platform/desktop/DesktopPlatform.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "platform/Application.h"
#include "platform/desktop/FramePacer.h"

namespace zorvane {
namespace {

/// How soon a minimised game notices a signal.
constexpr int IdleWakeMilliseconds = 250;

/// A program that times our start may hand us the writing end of a pipe, by its number in
/// ZORVANE_FIRST_FRAME_FD, to hear the moment the first frame is on the screen.
void tellOfFirstFrame() {
    const char* variable = std::getenv("ZORVANE_FIRST_FRAME_FD");
    if (!variable) return;
    const std::string_view number(variable);
    int descriptor = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), descriptor);
    if (error != std::errc() || end != number.data() + number.size() || descriptor <= STDERR_FILENO) {
        return Log::Warning("ZORVANE_FIRST_FRAME_FD is not a pipe's number: {}", number);
    }
    if (write(descriptor, "", 1) != 1)
        Log::Warning("Cannot tell of the first frame: {}", std::strerror(errno));
    close(descriptor);
}

std::optional<std::string> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return std::nullopt;
    return value;
}

std::string homeFolder() {
    if (const auto home = folderFromEnvironment("HOME")) return *home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

std::string defaultDataDir() {
    return folderFromEnvironment("XDG_DATA_HOME").value_or(homeFolder() + "/.local/share") + "/zorvane";
}

}  // namespace

// A run that ends by itself may do without a display; any other would go on unseen for ever.
DesktopPlatform::DesktopPlatform(const Options& options)
    : window_(options.Frames ? GlWindow::Kind::OnScreenIfPossible : GlWindow::Kind::OnScreen, options.Size),
      files_(options.DataDir.empty() ? defaultDataDir() : options.DataDir),
      framesLeft_(options.Frames) {}

void DesktopPlatform::Run(Application& application) {
    window_.Show();
    FramePacer pacer;
    while (!shouldQuit(application)) {
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.Due() - clock_.RealTime()));
        const float seconds = pacer.BeginFrame(clock_.RealTime(), application.TargetFrameRate());

        // The frame in which the window is minimised still runs, to save what the pause asks for.
        handleEvents(application);
        application.Frame(seconds);
        desktopInput_.UpdateTextEntry();
        if (framesLeft_) --*framesLeft_;

        if (minimised_) {
            waitUntilRestored(application);
            pacer = {};
        } else {
            application.Draw();
            window_.Present();
            if (std::exchange(firstFrame_, false)) {
                tellOfFirstFrame();
                // Opening it takes longer than any frame, and is heard a moment later anyway.
                audio_.OpenDevice();
            }
        }
    }
    application.Quit();
}

bool DesktopPlatform::shouldQuit(const Application& application) const {
    return closed_ || QuitSignals::Received() || application.WantsToQuit() ||
           (framesLeft_ && *framesLeft_ <= 0);
}

void DesktopPlatform::waitUntilRestored(Application& application) {
    while (minimised_ && !shouldQuit(application)) {
        SDL_WaitEventTimeout(nullptr, IdleWakeMilliseconds);
        handleEvents(application);
    }
}

void DesktopPlatform::handleEvents(Application& application) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT: handleWindowEvent(event.window, application); break;
            default: desktopInput_.Handle(event); break;
        }
    }
}

void DesktopPlatform::handleWindowEvent(const SDL_WindowEvent& event, Application& application) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setMinimised(false, application);
            setFocused(true, application);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setFocused(false, application); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setFocused(false, application);
            setMinimised(true, application);
            break;
        // Drawn over by another window, or of a new size: what it showed must be drawn afresh.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: window_.LoseWhatIsShown(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setMinimised(false, application); break;
        default: break;
    }
}

void DesktopPlatform::setFocused(bool focused, Application& application) {
    // The release will go to another window.
    if (!focused) input_.Cancel();
    if (std::exchange(focused_, focused) != focused) application.SetFocused(focused);
}

void DesktopPlatform::setMinimised(bool minimised, Application& application) {
    if (std::exchange(minimised_, minimised) == minimised) return;
    audio_.SetPaused(minimised);
    application.SetPaused(minimised);
}

}  // namespace zorvane
