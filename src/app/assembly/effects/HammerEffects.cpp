/*
 * Builds the effects around hammers: their appearance, idle glow, trail and sparks, along with a
 * burst of drops sized to a row of the board and a bare sprite. Most are registered as builder
 * functions; the sparks are made at once on the stage, one object for each of blue and yellow.
 * Flashes, sparkles and lights come from the shared helpers, whose styles are adjusted here before
 * use.
 */
#include "app/assembly/effects/Effects.h"
#include "app/assembly/effects/Props.h"
#include "shell/SinglePlayStatistics.h"
#include "view/effects/HammerShatterFX.h"
#include "view/effects/IdleShatterFX.h"
#include "view/effects/PieceShatterColorAppearFX.h"
#include "view/effects/ShatterColorAppearFX.h"
#include "view/sprites/SpriteOnionFX.h"
#include "view/sprites/SpriteRender.h"

namespace zorvane {
namespace {

ShatterColorAppearFX& buildRowBurst(SceneObject& object) {
    constexpr int perCell = ShatterColorAppearFX::ParticlePerCell;
    ShatterColorAppearFX::Parts parts{.Color1 = Shards(Flavours.Blue), .Color2 = Shards(Flavours.Yellow)};
    ParticleStyle trail = SparkleStyle(1.2f, 32);
    trail.Area = {0.15f, 0.15f};
    // Drops are stored cell by cell, so those of cell c start at index c * perCell. The first drop
    // of each cell also gets a trail, which makes TrailParticles[c] the trail of that drop. The
    // width is read while building, so PlayStats must be set by then.
    for (int i = 0; i < Global::Instance->PlayStats->BoardWidth * perCell; ++i) {
        auto& drop = object.AddChild("Drop").Add<SpriteRenderer>();
        drop.Sort(SortingLayers::FX, FXOrder::Drops);
        // The sizes within a cell run 0.72, 0.58, 0.44 and so on. They stay above zero only while
        // ParticlePerCell is at most 6.
        drop.Size = Float2(0.72f - 0.14f * static_cast<float>(i % perCell));
        parts.SprRender.push_back(&drop);
        if (i % perCell == 0)
            parts.TrailParticles.push_back(&AddParticles(drop.Object(), FXOrder::Light, trail));
    }
    return object.Add<ShatterColorAppearFX>(std::move(parts));
}

BasePieceFX& buildAppearance(SceneObject& object) {
    SceneObject& block = object.AddChild("Block");
    const auto addCopy = [&block](int order) -> SpriteRenderer& {
        auto& copy = block.AddChild("Copy").Add<SpriteRenderer>();
        copy.Sort(SortingLayers::FX, order);
        // The offset makes the block scale and turn about a point half a unit up and to the right
        // of each copy's origin.
        copy.Object().Local.Position = {-0.5f, -0.5f};
        return copy;
    };
    SpriteRenderer& main = addCopy(FXOrder::NewHammer);
    SpriteRenderer& overlay = addCopy(FXOrder::NewHammer + 1);
    overlay.Surface.Wash = White;
    SpriteRenderer& flare = AddLight(object, "fx/flare", FXOrder::Light);

    auto& anim = object.Add<Animator>();
    // A booked hammer is hidden as soon as it is made, and must start over when it is shown.
    anim.PlaysOnEnable = true;
    auto& fx =
        object.Add<PieceShatterColorAppearFX>(PieceShatterColorAppearFX::Parts{anim, main, overlay, flare});
    Clip& clip = anim.AddClip(std::string(BasePieceFX::AnimName), 0.6f).OnEnd([&fx] { fx.AnimComplete(); });
    // The block springs from 0.4 to 1.55 and settles at 1. Meanwhile the overlay starts as plain
    // white, loses its wash by 0.25, and fades out between 0.4 and 0.6 to leave the main copy
    // beneath it. The clip ends with that fade, and only then calls AnimComplete.
    clip.Track(block.Local.Scale, {{0, 0.4f}, {0.16f, 1.55f, Ease::OutCubic}, {0.55f, 1, Ease::InOutBack}})
        .Track(block.Local.Rotation, {{0, -40}, {0.2f, 12, Ease::OutCubic}, {0.5f, 0, Ease::InOutSine}})
        .Track(overlay.Surface.Wash.a, {{0.05f, 1}, {0.25f, 0}})
        .Track(overlay.Tint.a, {{0.4f, 1}, {0.6f, 0}})
        .Track(flare.Object().Local.Rotation, {{0, 0}, {0.6f, 70}});
    Bloom(clip, flare, 0, 0.6f, 5);
    Bloom(clip, AddLight(object, "fx/ring", FXOrder::Light), 0, 0.45f, 3);
    return fx;
}

IdleShatterColorFX& buildIdleGlow(SceneObject& object) {
    SpriteRenderer& glow = AddLight(object, "fx/aura", FXOrder::Light, Color::Rgb(0xFFF1C4));
    glow.Object().Local.Position = {0.5f, 0.5f};
    Clip& clip = AddAutoClip(object, 1.8f).Loop();
    clip.Track(glow.Tint.a, {{0, 0.15f}, {0.9f, 0.85f, Ease::InOutSine}, {1.8f, 0.15f, Ease::InOutSine}});
    // The two glints overlap, from 0.5 to 1 and from 0.9 to 1.4. Each lasts half a second, so a
    // start later than 1.3 would be cut off by the loop.
    Glint(clip, object, {0.8f, 0.8f}, 0.5f, 0.7f);
    Glint(clip, object, {0.2f, 0.25f}, 0.9f, 0.45f);
    return object.Add<IdleShatterColorFX>(glow);
}

SpriteRender& buildLooseSprite(SceneObject& object) {
    // The inner Add runs first, since SpriteRender is constructed with the renderer on its own
    // object.
    return object.Add<SpriteRender>(object.Add<SpriteRenderer>());
}

SpriteOnionFX& buildOnionTrail(SceneObject& object) {
    std::vector<SpriteRenderer*> copies(3);
    // The loop variable is a reference to the pointer, so the assignment fills the vector itself.
    for (SpriteRenderer*& copy : copies) {
        copy = &object.AddChild("Copy", false).Add<SpriteRenderer>();
        copy->Sort(SortingLayers::FX, FXOrder::HammerTrail);
        copy->Surface.Wash = White.WithAlpha(0.45f);
    }
    return object.Add<SpriteOnionFX>(std::move(copies));
}

HammerShatterFX& addSparks(SceneObject& stage, const Flavour& flavour) {
    constexpr int strikes = 30;
    SceneObject& object = stage.AddChild("HammerShatterFX");
    // The capacities are counted per strike, for 30 strikes: 3 flares, 1 ring and 7 stars, or 90,
    // 30 and 210 particles.
    ParticleStyle flash = FlashStyle("fx/flare", 1.2f, 2.2f, 0.3f, 3 * strikes);
    flash.Spin = {-90, 90};
    ParticleSystem& glow = AddParticles(object, FXOrder::Light, flash, flavour.Tint().WithAlpha(0.6f));
    glow.AddEscort(AddParticles(object, FXOrder::Light, FlashStyle("fx/ring", 0.6f, 4.5f, 0.3f, strikes)), 1);

    ParticleStyle stars = SparkleStyle(9, 7 * strikes);
    stars.Sprites = {SpriteNamed("fx/star")};
    // This drops the additive surface that SparkleStyle sets, so the stars are drawn with the
    // default one. Their speeds, from 3 to 9, still come from SparkleStyle, as do their sizes and
    // spin.
    stars.Surface = {};
    stars.Lifetime = {0.45f, 0.7f};
    stars.Gravity = {0, -6};
    return object.Add<HammerShatterFX>(
        glow, AddParticles(object, FXOrder::Sparks, stars, Lerp(flavour.Tint(), White, 0.45f)));
}

}  // namespace

void AssembleHammerEffects(SceneObject& stage) {
    PrefabReference& prefabs = *Global::Instance->PrefabRef;
    prefabs.ShatterColorAppearFX = {"ShatterColorAppearFX", buildRowBurst};
    prefabs.ShatterColorAppear = {"ShatterColorAppear", buildAppearance};
    prefabs.IdleShatterColorFX = {"IdleShatterColorFX", buildIdleGlow};
    prefabs.SpriteRender = {"SpriteRender", buildLooseSprite};
    prefabs.SpriteOnionFX = {"SpriteOnionFX", buildOnionTrail};
    prefabs.HammerShatterFXBlue = &addSparks(stage, Flavours.Blue);
    prefabs.HammerShatterFXYellow = &addSparks(stage, Flavours.Yellow);
}

}  // namespace zorvane
