/*
 * Times whole engine frames, update and drawing together, on a renderer that only counts. A
 * benchmark fills an empty scene with as many objects as its argument says and hands over to
 * `Run`, which warms the scene up before it measures. The animations repeat forever, so the load
 * does not run out however many frames are measured.
 */
#include "bench/FrameMeter.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"
#include "platform/headless/CountingRenderer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TempDir.h"

namespace zorvane {
namespace {

/// A scene with a camera and no game.
struct EmptyScene {
    EmptyScene() { scene.MainCamera = &scene.Root().AddChild("Camera").Add<Camera>(); }

    SceneObject& Scatter() {
        SceneObject& object = scene.Root().AddChild("Thing");
        object.Local.Position = {scene.Chance.Range(-3.0f, 3.0f), scene.Chance.Range(-5.0f, 5.0f)};
        return object;
    }

    void Run(benchmark::State& state) {
        const auto frame = [this] {
            // A fixed step makes the simulated time independent of the machine's speed.
            scene.Frame(1.0f / 60);
            scene.Draw();
        };
        // Long enough for the atlas pages that were first drawn from their mipmaps to arrive whole.
        for (int i = 0; i < 10; ++i) frame();
        FrameMeter meter(state, &renderer);
        while (state.KeepRunning()) meter.Measure(frame);
    }

    // The order matters: the platform is given the folder's path and the renderer's address, and
    // the scene is built on the platform. Destruction runs the other way.
    TempDir dataDir;
    CountingRenderer renderer;
    HeadlessPlatform platform{{.DataDir = dataDir.Path(), .Graphics = &renderer}};
    Scene scene{platform.Get(), 1};
};

void MovingSprites(benchmark::State& state) {
    EmptyScene stage;
    const Assets& assets = stage.scene.GetAssets();
    const Sprite* sprites[] = {&assets.GetSprite("theme1/Spr1x1_1"), &assets.GetSprite("fx/star")};
    for (int i = 0; i < state.range(); ++i) {
        SceneObject& object = stage.Scatter();
        object.Add<SpriteRenderer>(stage.scene.Chance.Pick(sprites)).Order = stage.scene.Chance.Range(0, 10);
        object.Local.Rotation = stage.scene.Chance.Range(0.0f, 360.0f);
        Tweens::LocalMove(object, {0, 0}, 1).SetLoops(Forever, LoopType::Yoyo);
    }
    stage.Run(state);
}
BENCHMARK(MovingSprites)->Arg(1000);

Routine raiseEveryFrame(Event<int>& event) {
    for (int frame = 0;; ++frame) {
        event.Raise(frame);
        co_await NextFrame();
    }
}

void TweensRoutinesAndEvents(benchmark::State& state) {
    // Declared before the stage so that it outlives the routines and subscriptions that refer to
    // it.
    Event<int> event;
    EmptyScene stage;
    for (int i = 0; i < state.range(); ++i) {
        SceneObject& object = stage.Scatter();
        object.Keep(event.Subscribe([](int frame) { benchmark::DoNotOptimize(frame); }));
        // Each object both raises the shared event and listens to it, so the work grows with the
        // square of the count: 100 objects make 10,000 handler calls a frame.
        object.StartRoutine(raiseEveryFrame(event));
        Tweens::RotateBy(object, 360, 1).SetLoops(Forever);
        Tweens::Sequence(object)
            .Append(Tweens::Scale(object, {2, 2}, 0.2f))
            .Append(Tweens::Shake(object, 0.5f, 0.1f, 20))
            .SetLoops(Forever);
    }
    stage.Run(state);
}
BENCHMARK(TweensRoutinesAndEvents)->Arg(100);

}  // namespace
}  // namespace zorvane
