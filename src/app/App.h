#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Application.h"

namespace zorvane {

class Scene;
struct Platform;

/// The whole game, assembled on a platform. One can exist at a time. Throws `AssetError` when an asset is
/// missing or wrong.
class App final : public Application {
public:
    struct Options {
        std::uint64_t Seed = 1;
        /// Replaces the shipped app_configs.ini, when not empty.
        std::string ConfigPath;
        /// Keeps the developer's menu, which a build configured with it always does.
        bool KeepDebugMenu = false;
        /// Draws the common characters on a thread of their own while the game starts, so that the first
        /// frame comes sooner.
        bool PrepareGlyphs = false;
    };

    App(Platform& platform, const Options& options);
    ~App() override;

    Scene& GetScene() const { return *scene_; }

    void Frame(float seconds) override;
    void Draw() override;
    void SetFocused(bool focused) override;
    void SetPaused(bool paused) override;
    void Quit() override;
    bool WantsToQuit() const override;
    int TargetFrameRate() const override;

private:
    struct Shared;

    std::unique_ptr<Shared> shared_;
    std::unique_ptr<Scene> scene_;  ///< Last, so that it goes first: its objects use all that is shared.
};

}  // namespace zorvane
