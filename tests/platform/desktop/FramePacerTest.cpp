/*
 * Simulates a main loop around the frame pacer with a made-up clock, so no real time passes.
 * RunFrame sleeps until the pacer's due time, asks it for the frame's step, spends the work and
 * then waits for the display. The tests compare the sum of the steps with the simulated time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "platform/desktop/FramePacer.h"

namespace zorvane {
namespace {

/// The main loop on a machine that oversleeps a little and whose frames vary in cost.
struct Machine {
    double Refresh = 0;  ///< 0 when presenting does not wait.
    double Work = 0.004;
    double Now = 0;
    FramePacer Pacer;
    Random Chance{1};

    float RunFrame() {
        if (Pacer.Due() > Now) Now = Pacer.Due() + Chance.Range(0.f, 0.001f);
        const float step = Pacer.BeginFrame(Now, 60);
        Now += Work + Chance.Range(-0.002f, 0.002f);
        // Presenting holds until the next refresh: at 60 Hz, 0.025 s of work ends on the second
        // one, which gives 30 frames a second.
        if (Refresh > 0) Now = std::ceil(Now * Refresh) / Refresh;
        return step;
    }
};

TEST(FramePacer, KeepsGameSpeedAndEvenStepsOnAnyDisplay) {
    const struct {
        double Refresh, Work, Rate;
    } cases[] = {
        {0, 0.004, 60},   {59.94, 0.004, 59.94}, {60.05, 0.004, 60}, {75, 0.004, 60}, {90, 0.004, 60},
        {144, 0.004, 60}, {240, 0.004, 60},      {50, 0.004, 50},    {0, 0.025, 40},  {60, 0.025, 30},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Refresh << " Hz, " << row.Work << " s a frame");
        Machine machine{row.Refresh, row.Work};
        // Gives the pacer time to settle on the display's rate before anything is measured.
        for (int i = 0; i < 30; ++i) machine.RunFrame();

        constexpr int frames = 3600;
        const double start = machine.Now;
        double gameTime = 0;
        double worstError = 0;
        for (int i = 0; i < frames; ++i) {
            const float step = machine.RunFrame();
            gameTime += step;
            worstError = std::max(worstError, std::abs(step * row.Rate - 1));
        }
        EXPECT_NEAR(frames / (machine.Now - start), row.Rate, 0.1);
        EXPECT_NEAR(gameTime, machine.Now - start, 0.03);
        EXPECT_LT(worstError, 0.2);
    }
}

TEST(FramePacer, AStallIsNeitherJumpedOverNorRacedAfter) {
    Machine machine;
    machine.RunFrame();
    // The stall is added before the start is noted, so the 30 s should appear in neither sum.
    // Racing to catch up would fit the 60 frames into less than a second, and jumping would put
    // the stall into the game time.
    const double resumed = machine.Now += 30;

    double gameTime = 0;
    for (int i = 0; i < 60; ++i) gameTime += machine.RunFrame();
    EXPECT_NEAR(machine.Now - resumed, 1, 0.04);
    EXPECT_NEAR(gameTime, 1, FramePacer::LongestFrame);
}

}  // namespace
}  // namespace zorvane
