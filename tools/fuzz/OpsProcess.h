#pragma once

#include <string_view>

#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"

namespace zorvane::Fuzz {

/// The operations library alone in a scene, on the headless platform with a data folder of its own.
struct OpsProcess {
    explicit OpsProcess(std::function<std::unique_ptr<Http>(MainQueue&)> makeHttp = {});
    ~OpsProcess() { scene.Quit(); }
    OpsProcess(const OpsProcess&) = delete;
    OpsProcess& operator=(const OpsProcess&) = delete;

    /// Starts the library on these settings, and runs a quarter of a second for each frame.
    void Boot(std::string_view config, int frames);

    HeadlessPlatform platform;
    Global global;
    GameEvents events;
    Scene scene{platform.Get(), 1};
};

}  // namespace zorvane::Fuzz
