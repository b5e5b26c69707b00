#pragma once

#include "bench/FrameMeter.h"
#include "bench/TimedRenderer.h"
#include "driver/Harness.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/headless/CountingRenderer.h"
#include "support/TempDir.h"

namespace zorvane {

/// The whole game in a match, past its notice and its lessons, drawing to a renderer that only counts, or
/// with the real one off-screen.
struct BenchGame {
    explicit BenchGame(benchmark::State& state) : BenchGame(state, nullptr, nullptr, {720, 1280}) {}
    /// Each measured frame waits until `gl` has drawn it all. Its screen must be `size`.
    BenchGame(benchmark::State& state, OffscreenRenderer& gl, Int2 size) : BenchGame(state, &gl, &gl, size) {}
    /// The same, with a clock on the driver's part of each frame.
    BenchGame(benchmark::State& state, TimedRenderer& timed, OffscreenRenderer& gl, Int2 size)
        : BenchGame(state, &gl, &timed, size) {}

    /// Measures `play`, which runs one frame, together with the drawing of that frame.
    template <class Play>
    void Measure(Play play) {
        Measure(meter, play);
    }
    /// The same, on a meter of the caller's.
    template <class Play>
    void Measure(FrameMeter& on, Play play) {
        on.Measure([&] {
            play();
            game.app.Draw();
            if (gl) gl->Finish();
        });
        game.platform.outbox.Take();
    }

    void MeasureFrame() {
        Measure([this] { game.Step(); });
    }

    /// Frames that are drawn but not measured, in which pools, glyphs and buffers reach their working size.
    /// The GL driver has drawn them all before the next measured frame starts.
    void WarmUp(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Step();
            game.app.Draw();
        }
        if (gl) gl->Finish();
    }

    TempDir dataDir;
    CountingRenderer renderer;
    OffscreenRenderer* gl;
    Harness game;
    FrameMeter meter;

private:
    BenchGame(benchmark::State& state, OffscreenRenderer* real, Renderer* drawTo, Int2 size)
        : gl(real),
          game{
              {.Platform = {.DataDir = dataDir.Path(), .Size = size, .Graphics = drawTo ? drawTo : &renderer},
               .Game = {.PrepareGlyphs = true},
               .Prefs = {{"KEY_PRIVACY_POLICY", 1}, {"KEY_COMPLETED_TUTORIAL", 2047}}}},
          meter(state, real ? nullptr : &renderer) {
        // As in the game, whose common characters are ready long before a player reaches a match.
        game.app.GetScene().GetAssets().Fonts().FinishPreparing();
    }
};

}  // namespace zorvane
