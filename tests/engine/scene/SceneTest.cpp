/*
 * Checks the life of a scene: the order of callbacks within a frame, activity and destruction in
 * the tree, teardown, templates, placements and the camera. A Probe logs its callbacks into the
 * fixture's list and can run an action inside one of them, which lets a test change the tree while
 * it is being walked. Heard() hands over the lines so far and starts afresh, so each comparison
 * covers what happened since the last one.
 */
#include "support/SceneTest.h"

#include <map>

#include "bench/Allocations.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routine.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Template.h"

namespace zorvane {
namespace {

/// Writes down each callback as "name.callback", and then does what `On` holds for it.
class Probe : public Component {
public:
    Probe(SceneObject& object, std::vector<std::string>& heard) : Component(object), heard_(heard) {}

    // Keyed by the names passed to hear(), such as "enable" or "destroy".
    std::map<std::string, std::function<void()>> On;
    using Component::listen;

private:
    void OnCreate() override { hear("create"); }
    void OnEnable() override { hear("enable"); }
    void OnDisable() override { hear("disable"); }
    void OnFirstFrame() override { hear("first"); }
    void Update() override { hear("update"); }
    void LateUpdate() override { hear("late"); }
    void OnPause(bool paused) override { hear(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { hear(focused ? "focus" : "blur"); }
    void OnQuit() override { hear("quit"); }
    void OnDestroy() override { hear("destroy"); }

    void hear(const std::string& callback) {
        heard_.push_back(Object().Name + '.' + callback);
        // Looks before indexing, since operator[] would insert an empty function and calling that
        // throws.
        if (On.contains(callback)) On[callback]();
    }

    // The list belongs to the fixture and has to outlive the probe, which still writes to it while
    // being destroyed.
    std::vector<std::string>& heard_;
};

// Waits before it acts, so the action first runs in the frame after the start. It has no end of
// its own and lasts until its host stops it.
Routine everyFrame(std::function<void()> action) {
    for (;;) {
        co_await NextFrame();
        action();
    }
}

struct SceneTree : SceneTest {
    Probe& AddProbe(SceneObject& parent, std::string name, bool active = true) {
        return parent.AddChild(std::move(name), active).Add<Probe>(heard);
    }
};

TEST_F(SceneTree, AFrameRunsInOrder) {
    AddProbe(root, "a");
    // Destroyed before its first frame, "b" still lives through that whole frame and goes after
    // the late updates.
    AddProbe(root, "b").Object().Destroy();
    EXPECT_EQ(Heard(), (Lines{"a.create", "a.enable", "b.create", "b.enable"}));

    object.StartRoutine(everyFrame(Say("routine")));
    Tweens::Progress(object, 1, Say("tween"));
    platform.mainQueue.Post(Say("posted"));
    Step();
    EXPECT_EQ(Heard(), (Lines{"posted", "a.first", "a.update", "b.first", "b.update", "tween", "routine",
                              "a.late", "b.late", "b.disable", "b.destroy"}));
    Step();
    EXPECT_EQ(Heard(), (Lines{"a.update", "tween", "routine", "a.late"}));
}

TEST_F(SceneTree, TheFirstFrameComesFirstHoweverLateAComponentAppears) {
    Probe& late = AddProbe(root, "a", false);
    // Routines run after the updates, so "a" wakes too late for Update in frame 1 but still gets
    // its first-frame call ahead of LateUpdate. Setting it active again in frame 2 calls nothing.
    object.StartRoutine(everyFrame([&] { late.SetActive(true); }));
    Step(2);
    EXPECT_EQ(Heard(), (Lines{"a.create", "a.enable", "a.first", "a.late", "a.update", "a.late"}));
}

TEST_F(SceneTree, ActivityReachesDownTheTree) {
    Probe& a = AddProbe(root, "a", false);
    Probe& b = AddProbe(a.Object(), "b");
    AddProbe(a.Object(), "hidden", false);
    // A disabled component on an active object is created but not enabled. One on an inactive
    // object, like "hidden", is not even created, and so gets no destroy call either.
    AddProbe(a.Object(), "off").SetEnabled(false);
    Step();
    EXPECT_EQ(Heard(), Lines{});

    a.SetActive(true);
    EXPECT_EQ(Heard(), (Lines{"a.create", "a.enable", "b.create", "b.enable", "off.create"}));
    a.SetActive(false);
    EXPECT_EQ(Heard(), (Lines{"a.disable", "b.disable"}));
    // Leaving its inactive parent makes "b" active again: it is enabled a second time but not
    // created again. "a" and "off" are already disabled, so their end brings destroy without
    // disable.
    b.Object().Detach();
    a.Object().Destroy();
    Step();
    EXPECT_EQ(Heard(), (Lines{"b.enable", "b.first", "b.update", "b.late", "a.destroy", "off.destroy"}));
}

TEST_F(SceneTree, CallbacksMayRearrangeWhatIsBeingWalked) {
    Probe& a = AddProbe(root, "a", false);
    Probe& b = AddProbe(a.Object(), "b");
    Probe& c = AddProbe(a.Object(), "c");
    // Runs while activation is on its way down the tree. "b" is switched off before its turn and
    // hears nothing at all.
    a.On["enable"] = [&] { b.SetActive(false); };
    // Changes the tree in the middle of the update walk: "c" loses its first frame and its update,
    // while "d", added behind it, gets both in the same frame.
    a.On["update"] = [&] {
        c.SetActive(false);
        AddProbe(root, "d");
    };
    a.SetActive(true);
    Step();
    EXPECT_EQ(Heard(),
              (Lines{"a.create", "a.enable", "c.create", "c.enable", "a.first", "a.update", "c.disable",
                     "d.create", "d.enable", "d.first", "d.update", "a.late", "d.late"}));
}

TEST_F(SceneTree, DestructionWaitsForTheEndOfTheFrameAndLeavesNothing) {
    const int before = scene.ObjectCount();
    Probe& parent = AddProbe(root, "parent");
    Probe& child = AddProbe(parent.Object(), "child");
    const Handle<Probe> handle = child;
    const Handle<SceneObject> bystander = root.AddChild("bystander");
    Event<> event;
    child.listen(event, Say("listened"));
    parent.Object().Keep(event.Subscribe(Say("kept")));
    // Asks for another destruction while destruction is under way. The bystander has to be gone by
    // the end of this same step, not a frame later.
    child.On["destroy"] = [&] { bystander->Destroy(); };

    // Repeated requests, and one for a child of an object already going, must still give a single
    // destroy call.
    parent.Object().Destroy();
    parent.Object().Destroy();
    child.Object().Destroy();
    EXPECT_TRUE(handle && handle->IsLive());
    Step();
    EXPECT_THAT(Heard(), testing::Contains("child.destroy").Times(1));
    // Handles turn empty, both subscriptions are given up, whether held by the component or by the
    // object, and no sibling is left linked behind `object`.
    EXPECT_FALSE(handle || bystander || event.HasSubscribers() || object.NextSibling());
    EXPECT_EQ(scene.ObjectCount(), before);
}

TEST_F(SceneTree, QuittingIsFocusLossThenPauseThenTheEndOfAFrame) {
    AddProbe(root, "a");
    Step();
    Heard();
    // The second `true` changes nothing and calls nothing.
    for (const bool paused : {true, true, false}) scene.SetPaused(paused);
    EXPECT_EQ(Heard(), (Lines{"a.pause", "a.resume"}));
    scene.Quit();
    EXPECT_EQ(Heard(), (Lines{"a.blur", "a.pause", "a.quit", "a.late"}));
}

TEST_F(SceneTree, ABusySceneCanBeTornDownAgainAndAgain) {
    const auto token = std::make_shared<int>();
    Event<> event;
    // Tears the scene down at ages of 0 to 4 frames, so also before the first frame has run. The
    // tween of 9 seconds is at most 0.4 s in and is cut off midway.
    for (int frames = 0; frames < 5; ++frames) {
        {
            Scene other(platform.Get(), 1);
            Probe& probe = AddProbe(other.Root(), "a");
            SceneObject& host = probe.Object();
            probe.listen(event, [token] {});
            // Starts a routine on a host that is already being destroyed; its copy of the token
            // must be released all the same.
            probe.On["destroy"] = [&host, &token] { host.StartRoutine(everyFrame([token] {})); };
            host.StartRoutine(everyFrame([token] {}));
            Tweens::Sequence(host).Append(Tweens::Progress(host, 9, [token](float) {}));
            for (int i = 0; i < frames; ++i) other.Frame(0.1f);
            host.Destroy();
            // Empties the log just before the scene goes, so that the two lines expected below
            // come from the scene's own destructor.
            Heard();
        }
        EXPECT_EQ(Heard(), (Lines{"a.disable", "a.destroy"}));
        EXPECT_EQ(token.use_count(), 1);
    }
}

TEST_F(SceneTree, ASteadyFrameAllocatesNothing) {
    Event<> event;
    int raises = 0;
    object.Keep(event.Subscribe([&] { ++raises; }));
    object.StartRoutine(everyFrame([&] { event.Raise(); }));
    Tweens::Sequence(object).Append(Tweens::MoveX(object, 1, 0.1f)).SetLoops(Forever);
    // Shows that allocations are counted here at all; otherwise the equality below would hold for
    // nothing.
    EXPECT_GT(AllocationCount(), 0);
    // One frame to warm up before measuring. It also raises the event once, hence 31 raises after
    // 30 more frames.
    Step();

    const auto before = AllocationCount();
    Step(30);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(raises, 31);
}

TEST_F(SceneTree, ATemplateIsWholeBeforeItWakes) {
    const Template<Probe> recipe{"made", [this](SceneObject& made) -> Probe& {
                                     Probe& probe = made.Add<Probe>(heard);
                                     // Logged after the probe is added, so "built" ahead of
                                     // "made.create" shows that callbacks wait for the whole build
                                     // function.
                                     heard.push_back("built");
                                     return probe;
                                 }};
    recipe.Instantiate(object);
    EXPECT_EQ(Heard(), (Lines{"built", "made.create", "made.enable"}));
}

TEST_F(SceneTree, PlacementsCombineAndCollidersFollowThem) {
    object.Local = {.Position = {10, 0}, .Rotation = 90, .Scale = {2, 2}};
    SceneObject& child = object.AddChild("child");
    child.SetPosition({10, 4});
    // The child is (0, 4) away from its parent. Turned back by 90 degrees that is (4, 0), and
    // halved for the scale (2, 0).
    EXPECT_THAT(child.Local.Position, IsAt(2, 0));

    child.Add<BoxCollider>(Rect{{0, 0}, {3, 1}});
    const auto hits = [&](Float2 point, ObjectLayer layer = {}) {
        BoxCollider* buffer[2];
        return CollidersAt(scene, point, layer, buffer).size();
    };
    // The box covers x 8 to 10 and y 4 to 10 in the world. Without the parent's turn it would
    // cover x 10 to 16 and y 4 to 6, and (11, 5) would hit instead.
    EXPECT_EQ(hits({9, 9}), 1u);
    EXPECT_EQ(hits({11, 5}), 0u);
    EXPECT_EQ(hits({9, 9}, ObjectLayer{1}), 0u);
    object.SetActive(false);
    EXPECT_EQ(hits({9, 9}), 0u);
}

TEST_F(SceneTree, ACameraTurnsAboutItsShiftedPosition) {
    Camera& camera = object.Add<Camera>();
    camera.HalfHeight = 10;
    camera.Shift = {0, 1};
    object.Local.Position = {4, 8};
    // Twenty units on 400 pixels make 20 pixels a unit. The point is (1, 2) from the camera, the
    // shift makes that (1, 3), and from the centre at 200 this gives (220, 260).
    EXPECT_THAT(camera.WorldToScreen({5, 10}), IsAt(220, 260));
    object.Local.Rotation = 180;
    // The same steps backwards: (-1, -1) units from the centre, less the shift (-1, -2), turned by
    // 180 degrees (1, 2), and added to (4, 8) gives (5, 10).
    EXPECT_THAT(camera.ScreenToWorld({180, 180}), IsAt(5, 10));
}

}  // namespace
}  // namespace zorvane
