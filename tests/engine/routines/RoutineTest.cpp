/*
 * Pins down when routines on a scene object resume, in what order, and what ends them, then checks
 * the jobs of a Worker. Small coroutines write "what@frame" lines, so a test steps the scene and
 * compares text to see both order and timing. The expected numbers rest on 60 frames to a second
 * of scene time.
 */
#include <future>
#include <thread>

#include "engine/routines/Routine.h"
#include "engine/routines/Worker.h"
#include "support/SceneTest.h"

namespace zorvane {
namespace {

struct Routines : SceneTest {
    void Note(const std::string& what) { heard.push_back(what + '@' + std::to_string(scene.Time.Frame)); }

    // The unnamed pointer is copied into the coroutine's frame and lives as long as that does, so
    // its use count tells whether the routine has been let go.
    Routine After(Wait wait, std::string what, std::shared_ptr<int> /*held*/ = nullptr) {
        co_await wait;
        Note(what);
    }

    Routine AtOnce(std::function<void()> action) {
        action();
        co_return;
    }

    Routine InTurn(Routine first, Routine second) {
        co_await first;
        co_await second;
    }
};

TEST_F(Routines, WaitsEndOnTheirFrameInTheOrderOfStarting) {
    object.StartRoutine(After(Seconds(1), "second"));
    // At 1/60 s a frame, 0.02 s is not yet over in frame 1 (0.017) but is in frame 2 (0.033). A
    // wait of zero still costs a frame.
    object.StartRoutine(After(Seconds(0.02f), "short"));
    object.StartRoutine(After(Seconds(0), "zero"));
    object.StartRoutine(After(NextFrame(), "next"));
    object.StartRoutine(AtOnce([&] { Note("now"); }));
    Step(100);
    EXPECT_EQ(Heard(), (Lines{"now@0", "zero@1", "next@1", "short@2", "second@60"}));
}

TEST_F(Routines, TheCallerGoesOnInTheFrameInWhichItsCalleeEnds) {
    // An empty Routine ends at once when awaited. 0.5 s is 30 frames, "b" needs no wait and shares
    // frame 30, and the default wait puts "c" in frame 31.
    const RoutineHandle handle = object.StartRoutine(InTurn(
        InTurn(Routine(), After(Seconds(0.5f), "a")), InTurn(AtOnce([&] { Note("b"); }), After({}, "c"))));
    Step(30);
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Heard(), (Lines{"a@30", "b@30", "c@31"}));
    EXPECT_FALSE(object.StartRoutine(Routine()).IsRunning());
}

TEST_F(Routines, OneStartedDuringAFrameSleepsUntilTheNext) {
    // The post runs in frame 1, ahead of that frame's routines, yet the new routine must not wake
    // before frame 2.
    platform.mainQueue.Post([&] { object.StartRoutine(After(NextFrame(), "a")); });
    Step(3);
    EXPECT_EQ(Heard(), Lines{"a@2"});
}

TEST_F(Routines, OnlyScaledWaitsFollowTheTimeScale) {
    scene.Time.Scale = 0;
    object.StartRoutine(After(Seconds(1), "scaled"));
    object.StartRoutine(After(UnscaledSeconds(1), "unscaled"));
    object.StartRoutine(After(NextFrame(), "next"));
    Step(100);
    // No scaled time passed in the first 100 frames. At double speed one second takes 30 more,
    // hence 130.
    scene.Time.Scale = 2;
    Step(100);
    EXPECT_EQ(Heard(), (Lines{"next@1", "unscaled@60", "scaled@130"}));
}

TEST_F(Routines, TheyStopWithTheirHostAndLetGoOfWhatTheyHold) {
    const std::pair<const char*, void (*)(SceneObject&, RoutineHandle&)> endings[] = {
        {"stopped", [](SceneObject&, RoutineHandle& handle) { handle.Stop(); }},
        {"destroyed", [](SceneObject& parent, RoutineHandle&) { parent.Destroy(); }},
        {"hidden and shown again",
         [](SceneObject& parent, RoutineHandle&) {
             parent.SetActive(false);
             parent.SetActive(true);
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        const auto token = std::make_shared<int>();
        SceneObject& parent = root.AddChild("parent");
        RoutineHandle handle = parent.AddChild("host").StartRoutine(
            InTurn(After(Seconds(0.1f), "inner", token), After({}, "outer")));
        end(parent, handle);
        Step();
        EXPECT_FALSE(handle.IsRunning());
        // Back to one owner means the inner coroutine's frame is destroyed, not merely never
        // resumed.
        EXPECT_EQ(token.use_count(), 1);
        Step(20);
        EXPECT_EQ(Heard(), Lines{});
    }
}

TEST_F(Routines, OneThatHidesItsHostRunsOnToItsNextWait) {
    // Hiding the host from inside the routine does not cut it off in mid-run: "b" is still written
    // in frame 1, and the wait after it never ends. The second routine, due later in that frame,
    // is dropped.
    object.StartRoutine(InTurn(InTurn(After({}, "a"), AtOnce([&] { object.SetActive(false); })),
                               InTurn(AtOnce([&] { Note("b"); }), After({}, "never"))));
    object.StartRoutine(After({}, "nor this"));
    Step(5);
    EXPECT_EQ(Heard(), (Lines{"a@1", "b@1"}));
}

using WorkerTest = SceneTest;

TEST_F(WorkerTest, AJobRunsElsewhereAndCountsAsCompleteInTheNextFrame) {
    std::thread::id ranOn;
    std::promise<void> go;
    Worker worker(scene);
    worker.Schedule([&] {
        // Holds the job until the test has seen it incomplete; without this the first check would
        // be a race.
        go.get_future().wait();
        ranOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(worker.IsComplete());
    go.set_value();
    Step();
    EXPECT_TRUE(worker.IsComplete());
    EXPECT_THAT(ranOn, testing::Not(testing::AnyOf(std::thread::id(), std::this_thread::get_id())));
}

TEST_F(WorkerTest, NoJobIsLostToTheNextOneOrToTeardown) {
    // A plain int is enough only because jobs run one after another and the destructor waits for
    // them.
    int runs = 0;
    {
        Worker worker(scene);
        for (int i = 0; i < 100; ++i) worker.Schedule([&] { ++runs; });
    }
    EXPECT_EQ(runs, 100);
}

}  // namespace
}  // namespace zorvane
