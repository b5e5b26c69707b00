/*
 * Builds the effects of breaking pieces: the break-up of a single piece, a glow that pulses in a
 * loop, and twin jets of shards and dust. The first two are registered as builder functions, while
 * the jets are built at once, a left and a right one for each flavour, under one child of the
 * stage. In the break-up a single clip drives the pivot, the block and the shine, and reports to
 * the component when it ends.
 */
#include "app/assembly/effects/Effects.h"
#include "app/assembly/effects/Props.h"
#include "view/effects/IdleShatterFX.h"
#include "view/effects/PieceShatterFX.h"
#include "view/effects/ShatterWhiteBreakFX.h"

namespace zorvane {
namespace {

PieceShatterFX& buildBreakUp(SceneObject& object) {
    SceneObject& pivot = object.AddChild("Pivot");
    // The picture of a piece drawn block by block, in its greys; a piece drawn whole lends its sprite
    // instead.
    auto& block = pivot.AddChild("Block").Add<SpriteRenderer>(SpriteNamed("fx/broken_block"));
    block.Sort(SortingLayers::FX, FXOrder::BrokenPiece);
    block.Surface.Wash = White;
    // The mask shares the block's object, so it moves, turns and grows with the block, and the
    // shine shows only within its shape.
    auto& mask = block.Object().Add<SpriteMask>();
    SpriteRenderer& shine = AddLight(pivot, "fx/beam", FXOrder::Shine);
    shine.Mask = &mask;
    shine.Object().Local = {.Rotation = 55, .Scale = {6, 1.2f}};

    auto& anim = object.Add<Animator>();
    auto& fx = object.Add<PieceShatterFX>(PieceShatterFX::Parts{
        anim, pivot, block, mask, AddParticles(pivot, FXOrder::Sparks, SparkleStyle(4, 12))});
    // The piece shrinks to 0.94 and shakes by 3 degrees while the shine sweeps over it, then
    // swells to 1.25 and is gone at 0.32. The clip still runs on to 0.5, so AnimComplete comes
    // 0.18 seconds after the block has faded.
    anim.AddClip(std::string(BasePieceFX::AnimName), 0.5f)
        .Track(pivot.Local.Scale, {{0, 1}, {0.06f, 0.94f, Ease::OutQuad}, {0.32f, 1.25f, Ease::OutCubic}})
        .Track(pivot.Local.Rotation, {{0, 0}, {0.04f, 3}, {0.09f, -3}, {0.15f, 0}})
        .Track(block.Surface.Wash.a, {{0, 0.1f}, {0.12f, 0.9f}})
        .Track(block.Tint.a, {{0.12f, 1}, {0.32f, 0, Ease::OutQuad}})
        .Track(shine.Object().Local.Position.x, {{0, -1.8f}, {0.2f, 1.8f}})
        .Track(shine.Tint.a, {{0.15f, 1}, {0.2f, 0}})
        .OnEnd([&fx] { fx.AnimComplete(); });
    return fx;
}

IdleShatterWhiteFX& buildHeavyGlow(SceneObject& object) {
    SpriteRenderer& aura = AddLight(object, "fx/aura", FXOrder::Light, Color::Rgb(0xB69CFF));
    aura.Object().Local.Position = {1, 1};
    aura.Size = aura.Image->Bounds.Size() + 1.0f;
    aura.Fill = SpriteFill::Sliced;
    Clip& clip = AddAutoClip(object, 2.6f).Loop();
    // The first and last keys are both 0.15, so the loop restarts without a jump. The glint below
    // runs from 1 to 1.5, well inside the 2.6 seconds.
    clip.Track(aura.Tint.a, {{0, 0.15f}, {1.3f, 0.8f, Ease::InOutSine}, {2.6f, 0.15f, Ease::InOutSine}});
    Glint(clip, object, {0.14f, 1.86f}, 1, 0.9f);
    return object.Add<IdleShatterWhiteFX>();
}

ParticleSystem* addJet(SceneObject& parent, const Flavour& flavour, float side) {
    // A side of 1 gives 45 degrees, up and to the right, and -1 gives 135, up and to the left.
    // With the spread of 28 the shards leave between 17 and 73, or between 107 and 163.
    const float heading = 90 - 45 * side;
    ParticleSystem& jet = AddParticles(parent, FXOrder::Drops,
                                       {.Sprites = Shards(flavour),
                                        .Capacity = 28,
                                        .Area = {0.25f, 0.1f},
                                        .Lifetime = {0.5f, 0.7f},
                                        .Speed = {4, 8.5f},
                                        .Direction = {heading - 28, heading + 28},
                                        .Scale = {0.6f, 1.1f},
                                        .Spin = {-300, 300},
                                        .Gravity = {0, -18},
                                        .Drag = 2.5f,
                                        .EndScale = 0.3f,
                                        .FadeFrom = 0.75f});
    jet.Object().Local.Position.x = 0.7f * side;
    // The dust flies much flatter than the shards: its middle is 90 - 80 * side, which gives -5 to
    // 25 degrees on the right and 155 to 185 on the left. It is a child of the jet's object and so
    // shares its offset of 0.7.
    const ParticleStyle dust{.Sprites = {SpriteNamed("fx/smoke")},
                             .Capacity = 16,
                             .Area = {0.3f, 0.1f},
                             .Lifetime = {0.35f, 0.55f},
                             .Speed = {1.5f, 4},
                             .Direction = Float2(-15, 15) + 90.0f - 80 * side,
                             .Scale = {0.45f, 0.7f},
                             .Spin = {-90, 90},
                             .Drag = 4,
                             .EndScale = 1.8f,
                             .FadeFrom = 0.25f};
    jet.AddEscort(AddParticles(jet.Object(), FXOrder::Light, dust, White.WithAlpha(0.85f)), 4);
    return &jet;
}

}  // namespace

void AssembleBreakEffects(SceneObject& stage) {
    PrefabReference& prefabs = *Global::Instance->PrefabRef;
    prefabs.PieceShatterFX = {"PieceShatterFX", buildBreakUp};
    prefabs.IdleShatterWhiteFX = {"IdleShatterWhiteFX", buildHeavyGlow};

    SceneObject& crush = stage.AddChild("ShatterWhiteBreakFX");
    prefabs.ShatterWhiteBreakFX = &crush.Add<ShatterWhiteBreakFX>(InEveryFlavour([&](const Flavour& flavour) {
        // The left jet comes first and the right one second; ShatterWhiteBreakFX receives them in
        // that order.
        return ShatterWhiteBreakFX::Jets{addJet(crush, flavour, -1), addJet(crush, flavour, 1)};
    }));
}

}  // namespace zorvane
