/*
 * Plays clips of keyed values on a float and reads it back after frames of chosen length. After
 * runs one frame and returns the value, which starts at -1 so that a clip's first write shows.
 */
#include "engine/animation/Animator.h"
#include "support/SceneTest.h"

namespace zorvane {
namespace {

struct AnimatorTest : SceneTest {
    float After(float seconds) {
        scene.Frame(seconds);
        return value;
    }

    float value = -1;
    Animator& animator = object.Add<Animator>();
    Clip& rise = animator.AddClip("rise", 2).Track(value, {{0.5f, 2}, {1, 4}, {2, 8, Ease::InQuad}});
};

TEST_F(AnimatorTest, AClipFollowsItsKeysAndItsEndMayStartAnother) {
    animator.AddClip("rest", 1).Track(value, {{0, 8}, {1, 0}}).OnEnd(Say("rested"));
    rise.OnEnd([&] { animator.Play("rest"); });
    animator.Play("rise");
    EXPECT_EQ(value, 2);
    // At 0.75 the clip is halfway from 2 to 4. At 1.5 it is halfway from 4 to 8, where InQuad
    // gives a quarter: 4 + 1 = 5.
    EXPECT_EQ(After(0.75f), 3);
    EXPECT_EQ(After(0.75f), 5);
    EXPECT_EQ(After(0.75f), 8);
    EXPECT_EQ(animator.Playing(), "rest");
    EXPECT_EQ(After(5), 0);
    EXPECT_EQ(After(5), 0);
    EXPECT_EQ(Heard(), Lines{"rested"});
}

TEST_F(AnimatorTest, ALoopCarriesItsTimeOver) {
    rise.Loop().OnEnd(Say("lap"));
    animator.Play("rise");
    // 2.75 is one lap of 2 and 0.75 of the next.
    EXPECT_EQ(After(2.75f), 3);
    EXPECT_EQ(After(2.25f), 4);
    EXPECT_EQ(Heard(), (Lines{"lap", "lap"}));
}

TEST_F(AnimatorTest, HidingStopsItAndShowingMayStartItAfresh) {
    animator.Play("rise");
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(After(1), 2);

    animator.PlaysOnEnable = animator.Unscaled = true;
    scene.Time.Scale = 0;
    object.SetActive(false);
    object.SetActive(true);
    animator.Play("no such clip");
    EXPECT_EQ(After(1), 4);
    EXPECT_TRUE(log.Has("no such clip"));
}

}  // namespace
}  // namespace zorvane
