/*
 * Checks a component that puts one picture on a renderer and three bones on a skin, then changes
 * both after three seconds. The test hands it the parts, lets the game run and reads the results
 * back from the renderer and the skin.
 */
#include "engine/assets/Assets.h"
#include "engine/render/SkinnedSprite.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "view/dormant/TestBones.h"

namespace zorvane {
namespace {

using BoneTest = GameTest;

TEST_F(BoneTest, ShowsThreeBonesThenSwapsAPictureAndABoneAfterThreeSeconds) {
    Start();
    Scene& scene = game->app.GetScene();
    SceneObject& object = scene.Root().AddChild("Bones");
    auto& skin = object.Add<SkinnedSprite>();
    auto& renderer = object.AddChild("Picture").Add<SpriteRenderer>();
    const Bone bones[4];
    const Sprite& first = scene.GetAssets().GetSprite("basic/white");
    const Sprite& second = scene.GetAssets().GetSprite("fx/ring");

    auto& test = object.Add<TestBones>(skin, renderer);
    test.Trans1 = &bones[0];
    test.Trans2 = &bones[1];
    test.Trans3 = &bones[2];
    test.Trans4 = &bones[3];
    test.Spr = &first;
    test.Spr2 = &second;

    game->Step();
    EXPECT_EQ(renderer.Image, &first);
    EXPECT_THAT(skin.Bones, testing::ElementsAre(&bones[0], &bones[1], &bones[2], nullptr));
    // Just short of the three seconds, so nothing may change yet; the 0.2 seconds that follow
    // carry the time past them.
    game->Wait(2.9f);
    EXPECT_EQ(renderer.Image, &first);
    game->Wait(0.2f);
    EXPECT_EQ(renderer.Image, &second);
    // The second bone drops out, the third moves up into its place and the fourth follows.
    EXPECT_THAT(skin.Bones, testing::ElementsAre(&bones[0], &bones[2], &bones[3], nullptr));
}

}  // namespace
}  // namespace zorvane
