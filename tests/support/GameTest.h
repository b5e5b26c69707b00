#pragma once

#include <gmock/gmock.h>

#include "driver/Harness.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"
#include "shell/SinglePlayStatistics.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace zorvane {

/// A fixture with the real game running headless in a folder of its own.
class GameTest : public testing::Test {
protected:
    /// By default the player has accepted the notice and finished the lessons. Change it before `Start`.
    Harness::Options options{.Prefs = {{"KEY_PRIVACY_POLICY", 1}, {"KEY_COMPLETED_TUTORIAL", 2047}}};
    LogCapture log;
    TempDir dataDir;
    std::unique_ptr<Harness> game;

    /// Starts the game; when it is running, quits it first and starts it again on what it saved.
    void Start() {
        if (game) game->Quit();
        game.reset();
        options.Platform.DataDir = dataDir.Path();
        game = std::make_unique<Harness>(options);
        options.Prefs.clear();
    }

    static Global& Locator() { return *Global::Instance; }
    static GameEvents& Events() { return *Locator().GameE; }
    static SinglePlayStatistics& Stats() { return *Locator().PlayStats; }
};

}  // namespace zorvane
