/*
 * Checks how APool lends, takes back and grows. Spark counts its `Init` calls and offers an
 * endless routine, so a test can see whether an object was set up once and whether its last life
 * ended on return.
 */
#include "engine/animation/Tween.h"
#include "engine/routines/Routine.h"
#include "shell/pools/APool.h"
#include "support/SceneTest.h"

namespace zorvane {
namespace {

struct Spark : MonoPoolable {
    using MonoPoolable::MonoPoolable;

    void Init() override { ++Inits; }
    Routine Glow() {
        for (;;) co_await NextFrame();
    }

    int Inits = 0;
};

struct APoolTest : SceneTest {
    const Template<Spark> recipe{"Spark", [](SceneObject& spark) -> Spark& { return spark.Add<Spark>(); }};
};

TEST_F(APoolTest, ObjectsLeaveInTheOrderTheyCameBackAndEachOnlyOnce) {
    APool<Spark> pool(recipe, 3, object);
    Spark& a = pool.GetObject();
    Spark& b = pool.GetObject();
    const Spark& unused = *b.Object().NextSibling()->Get<Spark>();
    EXPECT_TRUE(a.IsLive() && !a.IsInPool());

    // The unused object leads because it was never out, then come b and a. The second return of b
    // must not queue it twice, or the fourth `GetObject` below would hand out b again.
    for (Spark* spark : {&b, &a, &b}) pool.ReturnObject(*spark);
    EXPECT_TRUE(!a.IsLive() && a.IsInPool() && !unused.IsLive());
    EXPECT_EQ(pool.InUse(), 0);
    for (const Spark* next : std::initializer_list<const Spark*>{&unused, &b, &a})
        EXPECT_EQ(&pool.GetObject(), next);
    EXPECT_FALSE(log.Has("Pool add more"));
    EXPECT_NE(&pool.GetObject(), &b);
}

TEST_F(APoolTest, AnEmptyPoolGrowsByOneAndSaysSo) {
    APool<Spark> pool(recipe, 0, object);
    pool.GetObject();
    // Two objects are out at once here, so the empty pool has grown twice; the next request reuses
    // the one returned.
    pool.ReturnObject(pool.GetObject());
    EXPECT_EQ(pool.GetObject().Inits, 1);
    EXPECT_EQ(log.Count("Pool add more :Spark"), 2);
    EXPECT_EQ(pool.Size(), 2);
}

TEST_F(APoolTest, AReusedObjectBringsNoTweenOrRoutineFromItsLastLife) {
    APool<Spark> pool(recipe, 1, object);
    Spark& spark = pool.GetObject();
    const RoutineHandle glow = spark.Object().StartRoutine(spark.Glow());
    // Runs on a child, to show that a return also stops tweens below the object itself.
    Tweens::MoveX(spark.Object().AddChild("halo"), 1, 0.1f).OnComplete(Say("old"));
    pool.ReturnObject(spark);
    Tweens::MoveX(pool.GetObject().Object(), 1, 0.1f).OnComplete(Say("new"));
    Step(10);
    EXPECT_EQ(Heard(), Lines{"new"});
    EXPECT_FALSE(glow.IsRunning());
}

}  // namespace
}  // namespace zorvane
