#pragma once

#include "bench/FrameMeter.h"
#include "driver/Harness.h"
#include "platform/headless/CountingRenderer.h"
#include "support/TempDir.h"

namespace zorvane {

/// The whole game in a match, past its notice and its lessons, drawing to a renderer that only counts.
struct BenchGame {
    explicit BenchGame(benchmark::State& state) : meter(state, renderer) {}

    /// Measures `play`, which runs one frame, together with the drawing of that frame.
    template <class Play>
    void Measure(Play play) {
        meter.Measure([&] {
            play();
            game.app.Draw();
        });
        game.platform.outbox.Take();
    }

    void MeasureFrame() {
        Measure([this] { game.Step(); });
    }

    /// Frames that are drawn but not measured, in which pools, glyphs and buffers reach their working size.
    void WarmUp(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Step();
            game.app.Draw();
        }
    }

    TempDir dataDir;
    CountingRenderer renderer;
    Harness game{{.Platform = {.DataDir = dataDir.Path(), .Graphics = &renderer},
                  .Prefs = {{"KEY_PRIVACY_POLICY", 1}, {"KEY_COMPLETED_TUTORIAL", 2047}}}};
    FrameMeter meter;
};

}  // namespace zorvane
