/*
 * Sets up the operations library for a fuzz target and drives its frames by hand, without waiting
 * for real time.
 */
#include "OpsProcess.h"

#include "FuzzTargets.h"
#include "ops/VeltraApp.h"

namespace zorvane::Fuzz {

OpsProcess::OpsProcess(std::function<std::unique_ptr<Http>(MainQueue&)> makeHttp)
    : platform({.DataDir = FreshDataDir(), .MakeHttp = std::move(makeHttp)}) {
    global.GameE = &events;
}

void OpsProcess::Boot(std::string_view config, int frames) {
    Files& files = platform.Get().files;
    files.Write("config.ini", config);
    scene.Root().AddChild("VeltraApp").Add<VeltraApp>(files.DataPath("config.ini"));
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves by the same quarter second as the frame, so 8 frames cover 2 seconds on
        // both.
        platform.clock.Advance(0.25);
        scene.Frame(0.25f);
    }
}

}  // namespace zorvane::Fuzz
