/*
 * Checks that two splashes taken from the factory live apart: giving one back switches its object
 * off at once, while the other keeps growing, fades in and at last switches itself off.
 */
#include "engine/scene/SceneObject.h"
#include "support/GameTest.h"
#include "view/Factory.h"
#include "view/dormant/ColorSplashFX.h"

namespace zorvane {
namespace {

class ColorSplash : public GameTest {};

TEST_F(ColorSplash, GivingOneBackLeavesTheOthersToFinishOnTheirOwn) {
    Start();
    Factory& factory = *Locator().Factory;
    ColorSplashFX& early = factory.GetColorSplashFX();
    ColorSplashFX& late = factory.GetColorSplashFX();
    late.SetColor(Color{1, 0, 0, 1});
    game->Wait(0.2f);

    factory.ReturnColorSplashFX(early);
    EXPECT_FALSE(early.Object().IsActive());
    const float grown = late.Object().Local.Scale.x;
    game->Wait(0.2f);
    EXPECT_GT(late.Object().Local.Scale.x, grown) << "the other splash goes on growing";
    EXPECT_GT(late.Render.Tint.a, 0.5f) << "and goes on fading in";

    // The late splash has now run 0.9 seconds in all (0.2 + 0.2 + 0.5), so its whole show must fit
    // within that.
    game->Wait(0.5f);
    EXPECT_FALSE(late.Object().IsActive()) << "it gives itself back when it is done";
}

}  // namespace
}  // namespace zorvane
