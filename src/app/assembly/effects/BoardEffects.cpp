/*
 * Builds the effects that play across the board: a beam of light, a pair of rockets, a band of
 * highlight, a danger sign and bursts of shards. The beam and the rocket flight are handed to
 * PrefabReference as a name with a builder function; the others are made once under the stage and
 * handed over by address. The animated builders hang sprites under the object they are given and
 * let clip tracks drive the transforms and tints of those sprites.
 */
#include "app/assembly/effects/Effects.h"
#include "app/assembly/effects/Props.h"
#include "view/camera/KeepUpright.h"
#include "view/effects/FXHelper.h"
#include "view/effects/LightStraightFX.h"
#include "view/effects/MoveHighlightFX.h"
#include "view/effects/PieceExplodeFX.h"
#include "view/effects/RocketFlyFX.h"
#include "view/effects/WarningFX.h"

namespace zorvane {
namespace {

// Only the halo's height is animated, and the core follows because it is the halo's child. At the
// peak of 2.4 the halo stands 2.4 high and the core 0.55 * 2.4 = 1.32. The last key lies at
// LightStraightFX::Duration, so the beam has closed just as that time is up.
LightStraightFX& buildBeam(SceneObject& object) {
    constexpr float length = LightStraightFX::Duration;
    SpriteRenderer& halo = AddLight(object, "fx/beam", FXOrder::Light);
    halo.Size = {1.1f, 1};
    SpriteRenderer& core = AddLight(halo.Object(), "fx/beam", FXOrder::Light);
    core.Size = {1.06f, 0.55f};
    // It is at its brightest when it goes, so it thins away to nothing instead of fading.
    AddAutoClip(object, length)
        .Track(halo.Object().Local.Scale.y,
               {{0, 1.6f}, {0.08f, 2.4f, Ease::OutQuad}, {length, 0, Ease::InSine}});
    return object.Add<LightStraightFX>(halo);
}

MoveHighlightFX& addHighlight(SceneObject& stage) {
    SpriteRenderer& band = AddSprite(stage, "fx/lane", SortingLayers::Default, 5);
    band.SetActive(false);
    band.Object().Local.Position = BoardSize() / 2.0f;
    band.Size = BoardSize();
    // Sliced, so that the borders of the picture keep their thickness at whatever size the band
    // takes.
    band.Fill = SpriteFill::Sliced;
    return band.Object().Add<MoveHighlightFX>(band);
}

WarningFX& addWarning(SceneObject& stage) {
    constexpr float rows = FXHelper::RedWarningRange;
    const Float2 board = BoardSize();
    SceneObject& object = stage.AddChild("WarningFX", false);
    // The origin is the middle of the board's top edge, so the rows in danger lie at negative y,
    // from 0 down to -rows.
    object.Local.Position = {board.x / 2, board.y};

    SpriteRenderer& haze = AddSprite(object, "fx/danger_haze", SortingLayers::Default, 6);
    haze.Size = {board.x + 0.3f, rows + 0.15f};
    haze.Fill = SpriteFill::Sliced;
    // The haze rises 0.15 above the edge and ends level with the line: a centre at 0.15 - (rows +
    // 0.15) / 2 puts its lower edge at -rows. The 0.15 here and in the height must change
    // together.
    haze.Object().Local.Position.y = 0.15f - haze.Size->y / 2;
    SpriteRenderer& line = AddSprite(object, "fx/danger_line", SortingLayers::FX, 0);
    // The height is the picture's own, so the tiles repeat along the width and do not stack up.
    line.Size = {board.x, line.Image->Bounds.Size().y};
    line.Fill = SpriteFill::Tiled;
    line.Object().Local.Position.y = -rows;

    // On the frame, where it hides none of the pieces that the player has to look at.
    SpriteRenderer& header = AddSprite(object, "fx/danger_sign", SortingLayers::FX, FXOrder::Banner);
    header.Object().Local.Position.y = 0.17f;
    header.Object().Add<KeepUpright>();
    TextRenderer& text = AddWords(header.Object(), 0.44f, Color::Rgb(0xA3123A), "DANGER");
    text.Object().Local.Position.y = 0.05f;

    auto& warning = object.Add<WarningFX>(std::initializer_list<Tinted*>{&haze, &header, &line, &text});
    warning.Sign = {&header, &text};
    return warning;
}

// The capacities allow for 64 blocks at a time, with 4 drops, 1 ring and 2 sparkles for each: 256,
// 64 and 128. The 1 and the 2 match the numbers given to AddEscort, so change them along with the
// capacities.
ParticleSystem* addExplosion(SceneObject& parent, const Flavour& flavour) {
    constexpr int blocks = 64;
    ParticleSystem& drops = AddParticles(parent, FXOrder::Drops,
                                         {.Sprites = Shards(flavour),
                                          .Capacity = 4 * blocks,
                                          .Area = {0.3f, 0.3f},
                                          .Lifetime = {0.55f, 0.8f},
                                          .Speed = {3.5f, 9},
                                          .Direction = {65, 115},
                                          .Scale = {0.7f, 1.3f},
                                          .Spin = {-300, 300},
                                          .Gravity = {0, -22},
                                          .Drag = 0.8f,
                                          .EndScale = 0.3f,
                                          .FadeFrom = 0.75f});
    SceneObject& place = drops.Object();
    drops.AddEscort(
        AddParticles(place, FXOrder::Light, FlashStyle("fx/ring", 0.7f, 2.4f, 0.3f, blocks), flavour.Tint()),
        1);
    drops.AddEscort(AddParticles(place, FXOrder::Sparks, SparkleStyle(5, 2 * blocks)), 2);
    return &drops;
}

/// One of the pair that set off in opposite directions. Lengths are in cells.
void addRocket(SceneObject& parent, Clip& clip, const SpriteMask& board, float side) {
    constexpr float ignition = 0.36f;
    SceneObject& lane = parent.AddChild("Lane");
    // A side of -1 mirrors the lane, so the same keys serve both rockets. The division cancels a
    // scale of RocketFlyFX::Scale on the parent, which lets the lengths below be in cells.
    lane.Local.Scale = Float2(side, 1) / RocketFlyFX::Scale;
    SceneObject& ship = lane.AddChild("Ship");
    SpriteRenderer& streak = AddLight(ship, "fx/streak", FXOrder::Rocket, Color::Rgb(0xFFB347));
    SpriteRenderer& flame = AddSprite(ship, "fx/flame", SortingLayers::FX, FXOrder::Rocket + 1);
    SpriteRenderer& hull = AddSprite(ship, "fx/rocket", SortingLayers::FX, FXOrder::Rocket + 2);
    streak.Mask = flame.Mask = hull.Mask = &board;

    // The flame is flat at 0.1, then swings between 1.15 and 0.85 every 0.04 seconds, from 0.2 to
    // 0.2 + 0.04 * 15 = 0.8.
    std::vector<Key> flicker{{0.1f, 0}};
    for (int i = 0; i < 16; ++i)
        flicker.push_back({0.2f + 0.04f * static_cast<float>(i), i % 2 ? 0.85f : 1.15f});
    Transform& fire = flame.Object().Local;
    // The ship pops out to 0.45, draws back to 0.2 by ignition, and then shoots off to 16 at 0.95,
    // which is also the length of the clip. In the mirrored lane that end lies at -16.
    clip.Track(ship.Local.Position.x, {{0, 0},
                                       {0.18f, 0.45f, Ease::OutBack},
                                       {ignition, 0.2f, Ease::InOutSine},
                                       {0.8f, 10, Ease::InQuad},
                                       {0.95f, 16}})
        .Track(ship.Local.Scale.x, {{0, 0.5f}, {0.18f, 1.25f, Ease::OutBack}, {ignition, 1}, {0.55f, 1.45f}})
        .Track(ship.Local.Scale.y,
               {{0, 0.5f}, {0.18f, 1.25f, Ease::OutBack}, {ignition, 1.4f}, {0.55f, 1.15f}})
        .Track(fire.Position.x, {{0.1f, -0.4f}, {ignition, -0.7f}, {0.55f, -1.05f}})
        .Track(fire.Scale.x, {{0.1f, 0}, {ignition, 0.7f}, {0.55f, 1.5f}})
        .Track(fire.Scale.y, flicker)
        .Track(streak.Object().Local.Scale.x, {{ignition, 0}, {0.75f, 5, Ease::InQuad}});
}

RocketFlyFX& buildRocketFlight(SceneObject& object, const SpriteMask& board) {
    auto& anim = object.Add<Animator>();
    auto& flight = object.Add<RocketFlyFX>(anim);
    // The flight has to exist before the clip, because the callback at the clip's end holds a
    // reference to it.
    Clip& clip = anim.AddClip("RocketFly", 0.95f).OnEnd([&flight] { flight.OnAnimComplete(); });
    for (const float side : {1.0f, -1.0f}) addRocket(object, clip, board, side);
    Bloom(clip, AddLight(object, "fx/flare", FXOrder::Light, Gold), 0, 0.35f, 3 / RocketFlyFX::Scale);
    // The ring opens at 0.36, the moment of ignition in addRocket, and the two must be kept in
    // step. It hangs outside the lanes, so its size is divided by the scale here.
    Bloom(clip, AddLight(object, "fx/ring", FXOrder::Light, Gold), 0.36f, 0.7f, 2.4f / RocketFlyFX::Scale);
    return flight;
}

/// What is confined to it disappears behind the board's frame.
const SpriteMask& addBoardMask(SceneObject& stage) {
    SceneObject& object = stage.AddChild("BoardMask");
    object.Local = {.Position = BoardSize() / 2.0f, .Scale = BoardSize() + 0.3f};
    return object.Add<SpriteMask>(SpriteNamed("basic/white"));
}

}  // namespace

void AssembleBoardEffects(SceneObject& stage) {
    PrefabReference& prefabs = *Global::Instance->PrefabRef;
    prefabs.LightStraightFXPrefab = {"LightStraightFX", buildBeam};
    // The mask is made once, when the lambda is created, and not for each flight. The lambda holds
    // a reference to it, so the mask must outlive the template.
    prefabs.RocketClear = {"RocketClear",
                           [&board = addBoardMask(stage)](SceneObject& object) -> RocketFlyFX& {
                               return buildRocketFlight(object, board);
                           }};
    prefabs.MoveHighlightFX = &addHighlight(stage);
    prefabs.WarningFX = &addWarning(stage);

    SceneObject& explosion = stage.AddChild("PieceExplodeFX");
    // The lambda may capture locals by reference because InEveryFlavour calls it at once, three
    // times, and does not keep it.
    prefabs.PieceExplodeFX = &explosion.Add<PieceExplodeFX>(
        InEveryFlavour([&](const Flavour& flavour) { return addExplosion(explosion, flavour); }));
}

}  // namespace zorvane
