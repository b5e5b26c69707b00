/*
 * Registers four more pooled effects as builder functions: a turning snowflake, a splash, a star
 * with words, and a double bloom of light. Nothing is placed in the scene here, which is why the
 * entry point takes no stage.
 */
#include "app/assembly/effects/Effects.h"
#include "app/assembly/effects/Props.h"
#include "view/camera/KeepUpright.h"
#include "view/dormant/ColorSplashFX.h"
#include "view/dormant/HurrayFX.h"
#include "view/dormant/PieceShatterColorDestroyFX.h"
#include "view/dormant/SnowFlakeFX.h"

namespace zorvane {
namespace {

SnowFlakeFX& buildSnowFlake(SceneObject& object) {
    constexpr float turnTime = 6;
    Transform& flake =
        AddLight(object, "fx/snowflake", FXOrder::Light, Color::Rgb(0xC8F4FF, 0.8f)).Object().Local;
    // A full turn ends at the angle where it began, so the loop shows no seam.
    AddAutoClip(object, turnTime).Loop().Track(flake.Rotation, {{0, 0}, {turnTime, 360}});
    return object.Add<SnowFlakeFX>();
}

ColorSplashFX& buildSplash(SceneObject& object) {
    return object.Add<ColorSplashFX>(AddSprite(object, "fx/splash", SortingLayers::FX, FXOrder::Drops));
}

HurrayFX& buildHurray(SceneObject& object) {
    // Put on the root, so that the picture and the words stay upright together.
    object.Add<KeepUpright>();
    SpriteRenderer& picture = AddSprite(object, "fx/star", SortingLayers::FX, FXOrder::Banner);
    picture.Object().Local.Position.y = 1;
    return object.Add<HurrayFX>(picture, AddWords(object, 0.9f, Color::Rgb(0xF0407E)));
}

BasePieceFX& buildDisappearance(SceneObject& object) {
    constexpr float length = 0.4f;
    auto& anim = object.Add<Animator>();
    auto& fx = object.Add<PieceShatterColorDestroyFX>(anim, AddLight(object, "fx/flare", FXOrder::Light),
                                                      AddLight(object, "fx/ring", FXOrder::Light));
    // Both blooms last for the whole clip, so the lights have faded when the callback comes. It
    // calls AnimSelfComplete, unlike the AnimComplete used by the clips for breaking and appearing
    // pieces.
    Clip& clip =
        anim.AddClip(std::string(BasePieceFX::AnimName), length).OnEnd([&fx] { fx.AnimSelfComplete(); });
    Bloom(clip, fx.Glow1, 0, length, 4);
    Bloom(clip, fx.Glow2, 0, length, 3);
    return fx;
}

}  // namespace

void AssembleDormantEffects() {
    PrefabReference& prefabs = *Global::Instance->PrefabRef;
    prefabs.SnowFlakeFXPrefab = {"SnowFlakeFX", buildSnowFlake};
    prefabs.ColorSplashFXPrefab = {"ColorSplashFX", buildSplash};
    prefabs.HurrayFX = {"HurrayFX", buildHurray};
    prefabs.ShatterColorDisappear = {"ShatterColorDisappear", buildDisappearance};
}

}  // namespace zorvane
