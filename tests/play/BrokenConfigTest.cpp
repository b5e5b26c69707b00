/*
 * Plays a whole match with a malformed config file and again with a missing one, as neither may
 * keep the game from running.
 */
#include <fstream>

#include "ops/VeltraApp.h"
#include "support/GameTest.h"

namespace zorvane {
namespace {

using BrokenConfigTest = GameTest;

TEST_F(BrokenConfigTest, AWholeMatchIsPlayedWithoutTheOperationsManagers) {
    std::ofstream(dataDir.Path("garbage.ini")) << "[Analytics\n";
    for (const char* name : {"garbage.ini", "absent.ini"}) {
        options.Game.ConfigPath = dataDir.Path(name);
        log.Clear();
        Start();
        EXPECT_TRUE(log.Has("The operations library cannot start in full"));
        EXPECT_EQ(VeltraApp::Instance->GetAnalyticsManager(), nullptr);

        bool over = false;
        const Subscription gameOver = Events().OnGameOverOpen.Subscribe([&] { over = true; });
        // The limit of 500 drops makes a match that does not end fail rather than run on forever.
        for (int turn = 0; turn < 500 && !over; ++turn) {
            game->Tap("DROP");
            game->Wait(1);
        }
        EXPECT_TRUE(over) << name;
        game->Pause();
        game->Resume();
    }
}

}  // namespace
}  // namespace zorvane
