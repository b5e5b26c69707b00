/*
 * Checks tweens and sequences by running frames of chosen length and comparing a float, or an
 * object's position, with the expected course. ExpectValues runs one frame per expected number, so
 * a list reads as a timeline, and Line builds linear tweens whose values follow directly from the
 * elapsed time. Completion callbacks write to a shared log that Heard reads, which shows their
 * order and whether one was left out. The last test checks the ease curves alone, without a scene.
 */
#include "engine/animation/Tween.h"
#include "engine/animation/Tweener.h"
#include "support/SceneTest.h"

namespace zorvane {
namespace {

using testing::FloatNear;
using testing::Pointwise;

struct TweenTest : SceneTest {
    Tween Line(float to, float seconds) {
        return Tweens::To(object, value, to, seconds).SetEase(Ease::Linear);
    }

    /// Runs a frame of `seconds` for each value.
    void ExpectValues(float seconds, const std::vector<float>& expected) {
        std::vector<float> values;
        while (values.size() < expected.size()) {
            scene.Frame(seconds);
            values.push_back(value);
        }
        EXPECT_THAT(values, Pointwise(FloatNear(1e-3f), expected));
    }

    float value = 0;
};

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndCompletesOnce) {
    const Tween tween = Tweens::To(object, value, 10, 1).SetDelay(1).OnComplete(Say("done"));
    ExpectValues(0.5f, {0});
    value = 2;
    // The value set during the delay becomes the start. Half a second into the tween the default
    // ease has covered three quarters of the way: 2 + 0.75 * 8 = 8.
    ExpectValues(0.5f, {2, 8});
    EXPECT_TRUE(tween.IsActive() && heard.empty());
    ExpectValues(0.5f, {10, 10});
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Heard(), Lines{"done"});
    EXPECT_EQ(scene.Tweens().Count(), 0);
}

TEST_F(TweenTest, LoopsRestartOrGoBack) {
    Line(10, 1).SetLoops(2);
    ExpectValues(0.4f, {4, 8, 2, 6, 10, 10});
    Line(0, 1).SetLoops(2, LoopType::Yoyo);
    // The second loop runs backwards: at 1.2 seconds it is 0.2 into the way back from 0 to 10,
    // hence 2 again.
    ExpectValues(0.4f, {6, 2, 2, 6, 10, 10});
    Line(0, 1).SetLoops(Forever, LoopType::Yoyo);
    // 100.25, 200.5 and 300.75 seconds each fall in an even loop, which runs forwards from 10 to
    // 0.
    ExpectValues(100.25f, {7.5f, 5, 2.5f});
}

TEST_F(TweenTest, OnlyUnscaledOnesPlayWhileTimeIsStopped) {
    scene.Time.Scale = 0;
    Tweens::MoveX(object, 1, 1);
    Line(10, 1).SetUnscaled();
    ExpectValues(0.5f, {5, 10});
    EXPECT_THAT(object.Position(), IsAt(0, 0));
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurn) {
    Tweens::Sequence(object)
        .Append(Line(10, 1).OnComplete(Say("up")))
        .AppendInterval(0.5f)
        .Append(Line(4, 1).OnComplete(Say("down")))
        .Insert(0.5f, Tweens::MoveY(object, 1, 2.5f).OnComplete(Say("inserted")))
        .OnComplete(Say("all"));
    // The steps take up 2.5 seconds, but the inserted one starts at 0.5 and ends at 3, so the
    // sequence needs one more frame to complete.
    ExpectValues(0.5f, {5, 10, 10, 7, 4});
    EXPECT_EQ(Heard(), (Lines{"up", "down"}));
    ExpectValues(0.5f, {4});
    EXPECT_EQ(Heard(), (Lines{"inserted", "all"}));
}

TEST_F(TweenTest, OneLongFrameSkipsNoStep) {
    Tweens::Sequence(object).Append(Line(10, 1).OnComplete(Say("a"))).Append(Line(0, 1).OnComplete(Say("b")));
    // The first step uses 1 of the 1.75 seconds and the second gets the other 0.75 within the same
    // frame: 10 - 7.5 = 2.5.
    ExpectValues(1.75f, {2.5f, 0});
    EXPECT_EQ(Heard(), (Lines{"a", "b"}));
}

TEST_F(TweenTest, ALoopingSequenceCompletesEveryStepOfEveryLoop) {
    const auto upAndOn = [&] {
        value = 0;
        return Tweens::Sequence(object)
            .Append(Line(10, 1).OnComplete(Say("a")))
            .Append(Line(30, 1).OnComplete(Say("b")));
    };
    upAndOn().SetLoops(2);
    // A loop lasts 2 seconds. The third frame ends at 2.1, 0.1 into the second loop, and shows 1
    // because the first step starts from 0 again.
    ExpectValues(0.7f, {7, 18, 1, 8, 20, 30});
    EXPECT_EQ(Heard(), (Lines{"a", "b", "a", "b"}));
    upAndOn().SetLoops(2, LoopType::Yoyo);
    // On the way back 2.1 seconds mirrors 1.9, which gives 10 + 0.9 * 20 = 28.
    ExpectValues(0.7f, {7, 18, 28, 14, 5, 0});
}

TEST_F(TweenTest, ASequenceMayEndInAnEndlessStep) {
    Tweens::Sequence(object).Append(Line(10, 1)).Append(Line(20, 1).SetLoops(Forever, LoopType::Yoyo));
    ExpectValues(0.5f, {5, 10, 15, 20, 15, 10, 15});
}

TEST_F(TweenTest, ItEndsWhereItStandsWithoutItsCallback) {
    enum class Tag { Doomed, Spared };
    const std::pair<const char*, void (*)(SceneObject&, const Tween&)> endings[] = {
        {"killed", [](SceneObject&, const Tween& tween) { tween.Kill(); }},
        {"by its tag",
         [](SceneObject& parent, const Tween&) { Tweens::KillTagged(parent.GetScene(), Tag::Doomed); }},
        {"from above", [](SceneObject& parent, const Tween&) { parent.KillTweens(); }},
        {"destroyed", [](SceneObject& parent, const Tween&) { parent.Destroy(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        SceneObject& parent = root.AddChild("parent");
        SceneObject& target = parent.AddChild("target");
        value = 0;
        const Tween tween =
            Tweens::Sequence(target).Append(Line(10, 1)).SetTag(Tag::Doomed).OnComplete(Say("doomed"));
        Tweens::MoveX(object, 1, 1).SetTag(Tag::Spared).OnComplete(Say("spared"));
        ExpectValues(0.5f, {5});
        end(parent, tween);
        // A frame of no length, then two that would have finished the tween, must all leave the
        // value at 5. The spared tween belongs to another object and completes meanwhile.
        ExpectValues(0, {5});
        ExpectValues(0.5f, {5, 5});
        EXPECT_FALSE(tween.SetDelay(1).IsActive());
        EXPECT_EQ(Heard(), Lines{"spared"});
    }
}

TEST_F(TweenTest, ACallbackMayStartAndKillOthers) {
    Tween victim;
    Line(10, 1).OnComplete([&] {
        // The victim's second is up in this same frame, yet its callback must not be heard. The
        // loop then adds many tweens while the scene is still running the current ones.
        victim.Kill();
        for (int i = 0; i < 100; ++i) Line(0, 2);
    });
    victim = Tweens::MoveX(object, 1, 1).OnComplete(Say("victim"));
    ExpectValues(1, {10});
    ExpectValues(2, {0});
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(TweenTest, MovesAreInTheWorldAndLeaveTheOtherAxisAlone) {
    object.Local = {.Position = {1, 1}, .Scale = {2, 2}};
    SceneObject& child = object.AddChild("child");
    Tweens::MoveX(child, 5, 0.2f);
    Tweens::MoveY(child, -3, 0.5f);
    Tweens::RotateBy(child, 400, 0.5f);
    Step(30);
    // The parent sits at (1, 1) with scale 2, so world 5 is local (5 - 1) / 2 = 2 and world -3 is
    // (-3 - 1) / 2 = -2.
    EXPECT_THAT(child.Local.Position, IsAt(2, -2));
    EXPECT_NEAR(child.Local.Rotation, 400, 0.01);
}

TEST_F(TweenTest, AShakeKeepsWithinItsStrengthAndEndsAtHome) {
    const Float2 home = object.Local.Position = {3, 4};
    const Tween shake = Tweens::Shake(object, 1, 0.5f, 10);
    float farthest = 0;
    for (; shake.IsActive(); Step()) farthest = std::max(farthest, Length(object.Position() - home));
    EXPECT_NEAR(farthest, 0.5f, 0.01f);
    EXPECT_EQ(object.Position(), home);
}

TEST(Eases, EachFamilyHasItsCurveInThreeForms) {
    const std::pair<Ease, float> halfway[] = {
        {Ease::InSine, 0.2929f},   {Ease::InQuad, 0.25f},       {Ease::InCubic, 0.125f},
        {Ease::InQuart, 0.0625f},  {Ease::InQuint, 0.0313f},    {Ease::InExpo, 0.0313f},
        {Ease::InCirc, 0.134f},    {Ease::InElastic, -0.0156f}, {Ease::InBack, -0.0877f},
        {Ease::InBounce, 0.2344f},
    };
    for (const auto& [in, value] : halfway) {
        const int first = static_cast<int>(in);
        SCOPED_TRACE(first);
        // The three forms of a family follow one another in the enum. For InQuad the halfway
        // values are 0.25, then 1 - 0.25 = 0.75, then 0.5.
        const float expected[] = {value, 1 - value, 0.5f};
        for (int form = 0; form < 3; ++form) {
            const auto ease = static_cast<Ease>(first + form);
            EXPECT_NEAR(Eased(ease, 0), 0, 1e-5);
            EXPECT_NEAR(Eased(ease, 0.5f), expected[form], 1e-3);
            EXPECT_NEAR(Eased(ease, 1), 1, 1e-5);
        }
    }
    EXPECT_EQ(Eased(Ease::Flash, 1.5f), 1);
}

}  // namespace
}  // namespace zorvane
