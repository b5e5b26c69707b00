/*
 * Supplies the parts from which the effects are put together: sprites and fonts by name, lights,
 * particles, words, and ready-made pieces of animation. The Add functions create a child, set its
 * order on the effects' layer and return the component, so that callers can go on adjusting it.
 * Clips are made by AddAutoClip or by the caller, and Bloom and Glint then add tracks to them.
 * Assets, colours and the board's size are looked up through Global on each call, so the camera,
 * its scene, the effects' configuration and the play statistics must be in place first.
 */
#include "app/assembly/effects/Props.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "shell/SinglePlayStatistics.h"
#include "view/effects/FXConfig.h"

namespace zorvane {
namespace {

Assets& assets() {
    return Global::Instance->GCamera->GetScene().GetAssets();
}

}  // namespace

Color Flavour::Tint() const {
    return Global::Instance->GFXConfig->GetCellLayerColor(Id);
}

Float2 BoardSize() {
    return {Global::Instance->PlayStats->BoardWidth, Global::Instance->PlayStats->BoardHeight};
}

// The pointer is borrowed from the assets; the caller does not own the sprite.
const Sprite* SpriteNamed(std::string_view name) {
    return &assets().GetSprite(name);
}

std::vector<const Sprite*> Shards(const Flavour& flavour) {
    // For blue this leads to fx/shard_blue_1, _2 and _3, so a new flavour needs three sprites
    // named this way.
    const std::string family = "fx/shard_" + std::string(flavour.Name);
    return {SpriteNamed(family + "_1"), SpriteNamed(family + "_2"), SpriteNamed(family + "_3")};
}

SpriteRenderer& AddLight(SceneObject& parent, std::string_view sprite, int order, Color tint) {
    SpriteRenderer& light = AddSprite(parent, sprite, SortingLayers::FX, order);
    light.Surface = AdditiveMaterial;
    light.Tint = tint;
    return light;
}

// The style is taken by value, so a caller can pass the same one repeatedly, as buildRowBurst does
// for its trails.
ParticleSystem& AddParticles(SceneObject& parent, int order, ParticleStyle style, Color tint) {
    auto& particles = parent.AddChild("Particles").Add<ParticleSystem>(std::move(style));
    particles.Sort(SortingLayers::FX, order);
    particles.Tint = tint;
    return particles;
}

TextRenderer& AddWords(SceneObject& parent, float size, Color outline, std::string_view text) {
    const TextStyle style{.Face = &assets().GetFont("title"),
                          .Size = size,
                          .Outline = 0.13f,
                          .OutlineInk = outline,
                          .Shadow = {0, -0.08f},
                          .ShadowInk = Lerp(outline, Black, 0.45f),
                          .Wraps = false};
    // The box is 0.8 narrower than the board, and wrapping is off, so longer text does not break
    // into a second line.
    auto& words = parent.AddChild("Words").Add<TextRenderer>(style, Float2(BoardSize().x - 0.8f, 2), text);
    words.Sort(SortingLayers::FX, FXOrder::Words);
    return words;
}

Clip& AddAutoClip(SceneObject& object, float length) {
    // Each call adds an Animator of its own, so call this once for an object and put further
    // tracks on the returned clip.
    auto& anim = object.Add<Animator>();
    anim.PlaysOnEnable = true;
    return anim.AddClip("Auto", length);
}

void Bloom(Clip& clip, SpriteRenderer& light, float from, float to, float size, float alpha) {
    // The light holds `alpha` for the first quarter of the span and then fades: from 0 to 0.4, the
    // fade starts at 0.1. The track takes over the tint's alpha, so a value set on the light
    // beforehand does not last.
    clip.Track(light.Object().Local.Scale, {{from, 0}, {to, size, Ease::OutCubic}})
        .Track(light.Tint.a, {{from, alpha}, {Lerp(from, to, 0.25f), alpha}, {to, 0, Ease::OutSine}});
}

void Glint(Clip& clip, SceneObject& parent, Float2 place, float at, float size) {
    Transform& star = AddLight(parent, "fx/sparkle", FXOrder::Light).Object().Local;
    star.Position = place;
    // The star grows for 0.2 seconds and shrinks for 0.3 while it turns by 90 degrees. With `at` =
    // 1 it peaks at 1.2 and is gone at 1.5, so the clip must last at least until `at` + 0.5.
    clip.Track(star.Scale, {{at, 0}, {at + 0.2f, size, Ease::OutQuad}, {at + 0.5f, 0, Ease::InQuad}})
        .Track(star.Rotation, {{at, -45}, {at + 0.5f, 45}});
}

ParticleStyle FlashStyle(std::string_view sprite, float size, float growth, float lifetime, int capacity) {
    return {.Sprites = {SpriteNamed(sprite)},
            .Surface = AdditiveMaterial,
            .Capacity = capacity,
            .Lifetime = Float2(lifetime),
            .Scale = Float2(size),
            .EndScale = growth,
            .FadeFrom = 0.1f};
}

ParticleStyle SparkleStyle(float speed, int capacity) {
    return {.Sprites = {SpriteNamed("fx/sparkle")},
            .Surface = AdditiveMaterial,
            .Capacity = capacity,
            .Lifetime = {0.3f, 0.5f},
            .Speed = {speed / 3, speed},
            .Scale = {0.35f, 0.75f},
            .Spin = {-160, 160},
            .Drag = 4,
            .EndScale = 0.2f,
            .FadeFrom = 0.7f};
}

}  // namespace zorvane
