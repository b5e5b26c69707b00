#pragma once

#include <optional>
#include <string>

#include "platform/Input.h"
#include "platform/MainQueue.h"
#include "platform/Platform.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopDisplay.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/QuitSignals.h"
#include "platform/local/DiskFiles.h"
#include "platform/local/FilePreferences.h"
#include "platform/local/LocalLeaderboards.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalProviders.h"
#include "platform/local/SystemClock.h"

struct SDL_WindowEvent;

namespace zorvane {

class Application;

/// The game in a window, treated as a phone would treat it: it loses the focus before it is paused, and
/// is paused before it quits.
class DesktopPlatform {
public:
    struct Options {
        std::string DataDir;        ///< When empty, "zorvane" in the user's XDG data folder.
        std::optional<Int2> Size;   ///< By default, a portrait window that fits the screen.
        std::optional<int> Frames;  ///< Quits after this many.
    };

    /// Throws `GraphicsError` when there is no display or no GL.
    explicit DesktopPlatform(const Options& options);

    Platform& Get() { return platform_; }

    /// Shows the window and runs frames until the application, the player or the system wants to quit.
    void Run(Application& application);

private:
    bool shouldQuit(const Application& application) const;
    void waitUntilRestored(Application& application);
    void handleEvents(Application& application);
    void handleWindowEvent(const SDL_WindowEvent& event, Application& application);
    void setFocused(bool focused, Application& application);
    void setMinimised(bool minimised, Application& application);

    QuitSignals signals_;
    MainQueue mainQueue_;
    SystemClock clock_;
    GlWindow window_;
    DesktopDisplay display_{window_};
    Input input_;
    DesktopInput desktopInput_{window_, input_};
    DiskFiles files_;
    FilePreferences preferences_{files_};
    MixerAudio audio_{files_, MixerAudio::Opening::Later};
    DesktopDevice device_;
    LocalLeaderboards leaderboards_{files_, clock_};
    LocalNotifications notifications_{files_, clock_};
    std::unique_ptr<Http> http_ = MakeCurlHttp(mainQueue_);
    /// No frame should wait for the disk over a line of analytics.
    DiskFiles providerFiles_{files_.DataPath(""), DiskFiles::Durability::SurvivesKill};
    LocalProviders providers_{providerFiles_, display_, clock_, *http_};
    Platform platform_{display_, input_,     audio_,        clock_,         files_, preferences_,
                       device_,  mainQueue_, leaderboards_, notifications_, *http_, providers_.All()};

    std::optional<int> framesLeft_;
    bool focused_ = true;
    bool minimised_ = false;
    bool closed_ = false;
    bool firstFrame_ = true;
};

}  // namespace zorvane
