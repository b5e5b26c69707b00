/*
 * Checks how touches become game input, at two levels. The Gestures tests press, move and lift a
 * simulated finger in the running game and compare the events raised with expected lines of text.
 * The TapGesture and ScaleGesture tests feed touch frames straight to a recogniser and watch its
 * state changes. The input mode decides which events get through, so most of the game tests set it
 * first.
 */
#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "shell/input/GestureInputManager.h"
#include "shell/input/gestures/ScaleGesture.h"
#include "shell/input/gestures/TapGesture.h"
#include "support/GameTest.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The real game, with an ear on every event that the gestures raise.
class Gestures : public GameTest {
protected:
    void SetUp() override {
        // The listeners are added after Start, so events raised during start-up are not in the
        // record.
        Start();
        heard_.Add(Events().OnInputHoldActive, [this](Float2 at) { note("hold", at); });
        heard_.Add(Events().OnInputPaint, [this](Float2 at, Float2 way) { note("paint", at, way); });
        heard_.Add(Events().OnInputMove, [this](Float2 by) { note("move", by); });
        heard_.Add(Events().OnInputScale, [this](float, Float2 at) { note("scale", at); });
        heard_.Add(Events().OnInputSwipe, [this](Float2 by) { note("swipe", by); });
        heard_.Add(Events().OnChangeInputFlag,
                   [this](InputFlag mode) { heard.push_back(fmt::format("mode {}", ValueOf(mode))); });
    }

    /// In world units, as the events give them.
    static Float2 World(Float2 pixels) { return Locator().GCamera->ScreenToWorld(pixels); }

    /// A finger that goes down, waits, goes through each point a frame at a time and is lifted.
    void Touch(Float2 down, float seconds, std::initializer_list<Float2> path = {}) {
        // Press and each move get a frame of their own, so the gestures see them one by one. The
        // finger is lifted at the last point reached, and two frames follow so that the lift is
        // dealt with before the caller looks.
        game->platform.input.Press(down);
        game->Step();
        game->Wait(seconds);
        Float2 last = down;
        for (const Float2 point : path) {
            game->platform.input.Move(last = point);
            game->Step();
        }
        game->platform.input.Release(last);
        game->Step(2);
    }

    // One decimal place is enough to tell the events apart and hides small rounding differences in
    // world coordinates.
    void note(std::string_view what, Float2 a, std::optional<Float2> b = {}) {
        std::string line = fmt::format("{} {:.1f},{:.1f}", what, a.x, a.y);
        if (b) line += fmt::format(" {:.1f},{:.1f}", b->x, b->y);
        heard.push_back(line);
    }

    // Builds an expected line through note itself, so both sides are formatted alike, then cuts it
    // from heard again. The record is therefore unchanged when a matcher built from these lines is
    // compared with it.
    std::string at(std::string_view what, Float2 pixels, std::optional<Float2> way = {}) {
        const std::size_t before = heard.size();
        note(what, World(pixels), way);
        std::string line = heard.back();
        heard.resize(before);
        return line;
    }

    std::vector<std::string> heard;

private:
    // Declared after heard and so destroyed before it: the listeners are gone before the vector
    // they write to.
    Subscriptions heard_;
};

constexpr Float2 Spot{40, 640};

TEST_F(Gestures, WithoutAModeOnlyHoldingTheFingerIsTold) {
    EXPECT_EQ(Locator().GestureMgr->InputMode(), InputFlag::NONE);
    // A tap, a quick drag and a drag begun after 0.3 seconds of rest. The last one alone counts as
    // holding, and its hold is told at the place where the finger came down.
    Touch(Spot, 0);
    Touch(Spot, 0.05f, {Spot + Float2(60, 0)});
    Touch(Spot, 0.3f, {Spot + Float2(30, 0), Spot + Float2(60, 0)});
    EXPECT_THAT(heard, ElementsAre(at("hold", Spot)));
}

TEST_F(Gestures, AModeLetsTapsDragsAndHoldsThrough) {
    Events().RequestChangeInputMode.Raise(InputFlag::ALL);
    // Asking for the mode already in force is not announced, so two requests leave one "mode"
    // line.
    Events().RequestChangeInputMode.Raise(InputFlag::ALL);
    EXPECT_THAT(heard, ElementsAre("mode 30"));
    heard.clear();

    // A finger that barely moves is still a tap.
    Touch(Spot, 0.05f, {Spot + Float2(5, 0)});
    // The paint falls where the finger was lifted, 5 pixels from where it came down, and its way
    // is zero.
    EXPECT_THAT(heard, ElementsAre(at("paint", Spot + Float2(5, 0), Float2(0, 0))));
    heard.clear();

    // Each move tells the distance since the frame before, in pixels: 30 from the start, then 40 -
    // 30 = 10.
    Touch(Spot, 0, {Spot + Float2(30, 0), Spot + Float2(40, 0)});
    EXPECT_THAT(heard, ElementsAre("move 30.0,0.0", "move 10.0,0.0"));
    heard.clear();

    // Held, the finger paints from where it was to where it is.
    const Float2 middle = Spot + Float2(0, 20);
    const Float2 end = Spot + Float2(0, 60);
    // The first point after the hold paints with a zero way; the second paints from middle with
    // the way to end, in world units.
    Touch(Spot, 0.3f, {middle, end});
    EXPECT_THAT(heard, ElementsAre(at("hold", Spot), at("paint", middle, Float2(0, 0)),
                                   at("paint", middle, World(end) - World(middle))));
}

TEST_F(Gestures, TheModeOnlyLetsItsOwnEventsThrough) {
    Events().RequestChangeInputMode.Raise(InputFlag::PAINT);
    heard.clear();
    Touch(Spot, 0, {Spot + Float2(30, 0)});
    EXPECT_THAT(heard, IsEmpty());
    // The swipe and scale handlers are called directly, which shows that the mode is checked there
    // too and not just in the recognisers.
    Locator().GestureMgr->ProcessInputSwipe({1, 0});
    Locator().GestureMgr->ProcessInputScale(2, {0, 0});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Gestures, TheTapRecogniserSeesTapsAndRaisesNothing) {
    Events().RequestChangeInputMode.Raise(InputFlag::ALL);
    // Runs the same tap and drag with and without the tap recogniser, so that equal records prove
    // it adds no game event.
    const auto tapAndDrag = [this] {
        heard.clear();
        Touch(Spot, 0);
        Touch(Spot, 0, {Spot + Float2(60, 0)});
        return heard;
    };
    const std::vector<std::string> withoutIt = tapAndDrag();

    // A second call hands back the same recogniser, so the reference stays good and taps are not
    // reported twice.
    TapGesture& tap = Locator().GestureMgr->CreateTapGesture();
    EXPECT_EQ(&Locator().GestureMgr->CreateTapGesture(), &tap);
    std::vector<Float2> taps;
    const Subscription seen = tap.OnStateChange.Subscribe([&](GestureRecognizer& gesture) {
        if (gesture.State() == GestureState::Began) taps.push_back(gesture.Focus());
    });
    EXPECT_EQ(tapAndDrag(), withoutIt);
    // One tap is seen, in pixels and not world units; the 60-pixel drag does not count.
    EXPECT_THAT(taps, ElementsAre(Spot));
}

// Outside the fixture, Touch is the touch record again and not the fixture's method. Each of these
// helpers makes a frame with one finger, and an empty frame means that no finger is on the screen.
std::vector<Touch> Down(Float2 at) {
    return {{at, TouchPhase::Began}};
}
std::vector<Touch> Move(Float2 to) {
    return {{to, TouchPhase::Moved}};
}
std::vector<Touch> Up(Float2 at) {
    return {{at, TouchPhase::Ended}};
}

TEST(TapGesture, TapsWhenTheFingerIsLiftedWithoutStraying) {
    using Frames = std::vector<std::vector<Touch>>;
    const Float2 o{100, 100};
    // The recogniser below allows 10 pixels. A shift of 6, 8 is exactly 10 long and still taps,
    // while 11 does not. Straying is remembered, so coming back to the start does not help, and a
    // second finger or one not seen coming down spoils the tap. In the first case the empty frame
    // already counts as the lift, as the third case shows, and the later Up adds nothing.
    const struct {
        const char* why;
        Frames frames;
        std::vector<std::string> seen;
    } cases[] = {
        {"lifted where it came down", {Down(o), {}, Up(o)}, {"Began 100,100", "Ended 100,100"}},
        {"strayed as far as it may",
         {Down(o), Move(o + Float2(6, 8)), Up(o + Float2(6, 8))},
         {"Began 106,108", "Ended 106,108"}},
        {"a finger that vanishes is lifted", {Down(o), {}}, {"Began 100,100", "Ended 100,100"}},
        {"a drag", {Down(o), Move(o + Float2(11, 0)), Up(o + Float2(11, 0))}, {}},
        {"a drag that comes back", {Down(o), Move(o + Float2(0, 40)), Move(o), Up(o)}, {}},
        {"lifted far away", {Down(o), Up(o + Float2(30, 0))}, {}},
        {"a finger that was down already", {Move(o), Up(o)}, {}},
        {"a second finger", {Down(o), {{o, TouchPhase::Moved}, {o, TouchPhase::Began}}, Up(o)}, {}},
    };
    for (const auto& test : cases) {
        TapGesture gesture(10);
        std::vector<std::string> seen;
        const Subscription heard = gesture.OnStateChange.Subscribe([&](GestureRecognizer&) {
            const char* state = gesture.State() == GestureState::Began ? "Began" : "Ended";
            seen.push_back(fmt::format("{} {},{}", state, gesture.Focus().x, gesture.Focus().y));
        });
        for (const std::vector<Touch>& frame : test.frames) gesture.Feed(frame, 0);
        EXPECT_EQ(seen, test.seen) << test.why;
        // Whether it tapped or failed, the recogniser must end up ready for the next finger.
        EXPECT_EQ(gesture.State(), GestureState::Possible) << test.why;
    }
}

TEST(TapGesture, ADroppedTouchTapsNoMoreUntilLifted) {
    TapGesture gesture(10);
    int taps = 0;
    const Subscription heard = gesture.OnStateChange.Subscribe([&](GestureRecognizer&) {
        if (gesture.State() == GestureState::Began) ++taps;
    });
    gesture.Feed(Down({0, 0}), 0);
    // Reset while the finger is down: lifting it makes no tap, and the next full press and lift
    // counts again.
    gesture.Reset();
    gesture.Feed(Up({0, 0}), 0);
    EXPECT_EQ(taps, 0);
    gesture.Feed(Down({0, 0}), 0);
    gesture.Feed(Up({0, 0}), 0);
    EXPECT_EQ(taps, 1);
}

TEST(ScaleGesture, MeasuresHowFarTwoFingersDrawApart) {
    ScaleGesture gesture;
    std::vector<std::pair<GestureState, float>> seen;
    const Subscription heard = gesture.OnStateChange.Subscribe(
        [&](GestureRecognizer&) { seen.emplace_back(gesture.State(), gesture.ScaleMultiplier()); });
    // Puts the fingers at x = 100 and 100 + apart. Going from 50 to 100 apart gives a multiplier
    // of 100 / 50 = 2, and the focus is the midpoint, 150. The Ended frame keeps the last
    // multiplier.
    const auto feed = [&](float apart, TouchPhase phase = TouchPhase::Moved) {
        const Touch touches[] = {{{100, 100}, phase}, {{100 + apart, 100}, phase}};
        gesture.Feed(touches, 0);
    };

    // A frame without fingers changes no state, so seen still begins with Began.
    gesture.Feed({}, 0);
    feed(50, TouchPhase::Began);
    feed(100);
    EXPECT_EQ(gesture.Focus(), Float2(150, 100));
    feed(100, TouchPhase::Ended);
    EXPECT_THAT(seen,
                ElementsAre(std::pair(GestureState::Began, 1.0f), std::pair(GestureState::Executing, 2.0f),
                            std::pair(GestureState::Ended, 2.0f)));

    // Once dropped, the same fingers make nothing until they are lifted.
    seen.clear();
    feed(50, TouchPhase::Began);
    // Reset raises no state change of its own: Began stays the sole entry, and widening to 80 adds
    // none.
    gesture.Reset();
    feed(80);
    EXPECT_THAT(seen, ElementsAre(std::pair(GestureState::Began, 1.0f)));
    EXPECT_EQ(gesture.State(), GestureState::Possible);
}

}  // namespace
}  // namespace zorvane
