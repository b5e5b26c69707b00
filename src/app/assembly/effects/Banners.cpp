/*
 * Builds the three banners shown upright over the board: combo and praise, the points of a move,
 * and the notice that no moves are left. Each builder makes the objects and then describes their
 * motion as tracks of keys, each a time, a value and, where given, an easing. Where a clip has an
 * end handler, it calls the banner's component, so that component is added before the clips.
 * AssembleBanners enters the results in the locator.
 */
#include "app/assembly/effects/Effects.h"
#include "app/assembly/effects/Props.h"
#include "view/effects/HurrayAnimFX.h"
#include "view/effects/OutOfMoveFX.h"
#include "view/effects/ScoreFX.h"

namespace zorvane {
namespace {

constexpr Color Pink = Color::Rgb(0xF0407E);
constexpr std::array ComboColors{Color::Rgb(0x2286F0), Color::Rgb(0x1FAA4B), Color::Rgb(0xF57F12), Pink,
                                 Color::Rgb(0x9A3DF0), Color::Rgb(0xE8232E)};

/// A soft dark patch that lifts words off the pieces behind them.
SpriteRenderer& addShade(SceneObject& parent, Float2 size) {
    // The shade takes the lowest order of the banners; the lights of combo and praise lie one
    // above it, the stars two and the ribbon three.
    SpriteRenderer& shade = AddSprite(parent, "fx/glow", SortingLayers::FX, FXOrder::Banner);
    shade.Size = size;
    shade.Tint = Color::Rgb(0x150A38, 0.9f);
    return shade;
}

// Makes two clips over the same objects, which differ only in the banner's starting scale and in
// when the number lands. The word stands above the middle and the number below it, with the flare
// and the ring centred on the number.
void addComboClips(HurrayAnimFX& banner, const HurrayAnimFX::Parts& parts) {
    constexpr float length = 0.75f;
    Transform& all = parts.Combo.Local;
    Transform& word = parts.ComboTextRender.Object().Local;
    Transform& number = parts.ComboNumberRender.Object().Local;
    word.Position.y = 0.75f;
    number.Position.y = -0.5f;
    parts.ComboNumberRender.Style.Ink = Color::Rgb(0xFFF3A6);
    addShade(parts.Combo, {8, 5.5f});
    SpriteRenderer& flare = AddLight(parts.Combo, "fx/flare", FXOrder::Banner + 1, Gold);
    SpriteRenderer& ring = AddLight(parts.Combo, "fx/ring", FXOrder::Banner + 1);
    flare.Object().Local.Position = ring.Object().Local.Position = number.Position;

    // The first banner of a turn springs in; the later ones only stamp their new number.
    for (const auto& [name, startScale] : {std::pair("combo", 0.0f), std::pair("combo2", 0.85f)}) {
        // When the banner grows from nothing, the number waits 0.08 seconds for it; otherwise it
        // starts at once. So the number reaches its smallest size at 0.19 seconds in "combo" and
        // at 0.11 in "combo2", and the lights, timed from the same value, follow it.
        const float stamp = startScale == 0 ? 0.08f : 0;
        Clip& clip = parts.Anim.AddClip(name, length).OnEnd([&banner] { banner.OnCompleteCombo(); });
        // The scale reaches 1 at 0.2 seconds, creeps up to 1.04 at 0.61 and falls to 0 at 0.75, so
        // the banner is already gone from sight when the end handler runs. An easing shapes the
        // stretch that leads up to its key, which is why the first keys have none.
        clip.Track(all.Scale, {{0, startScale},
                               {0.2f, 1, Ease::OutBack},
                               {length - 0.14f, 1.04f},
                               {length, 0, Ease::InBack}})
            .Track(word.Rotation, {{0, 14}, {0.45f, 4, Ease::OutElastic}})
            .Track(number.Scale,
                   {{stamp, 2.2f}, {stamp + 0.11f, 0.85f, Ease::InQuad}, {stamp + 0.3f, 1, Ease::OutBack}})
            .Track(parts.ComboNumberRender.Tint.a, {{stamp, 0}, {stamp + 0.04f, 1}})
            .Track(flare.Object().Local.Rotation, {{0, 0}, {length, -50}});
        Bloom(clip, flare, stamp + 0.08f, length, 6.5f);
        Bloom(clip, ring, stamp + 0.1f, stamp + 0.5f, 5, 0.7f);
    }
}

// Makes one clip for each name in the component's own list, all sharing the same word, shade and
// lights. The list's order matters, because every later clip is longer, larger and brighter than
// the one before.
void addPraiseClips(HurrayAnimFX& banner, const HurrayAnimFX::Parts& parts) {
    SceneObject& praise = parts.Congrat;
    Transform& word = parts.CongratRender.Object().Local;
    SpriteRenderer& shade = addShade(praise, {9, 4.5f});
    SpriteRenderer& rays = AddLight(praise, "fx/rays", FXOrder::Banner + 1, Color::Rgb(0xFFB938));
    SpriteRenderer& streak = AddLight(praise, "fx/beam", FXOrder::Banner + 1, Color::Rgb(0xFF7AB8));
    const std::array rings{&AddLight(praise, "fx/ring", FXOrder::Banner + 1),
                           &AddLight(praise, "fx/ring", FXOrder::Banner + 1, Gold)};

    // Runs evenly from 0 for the first clip to 1 for the last: a list of five would get 0, 0.25,
    // 0.5, 0.75 and 1.
    float grandeur = 0;
    for (const char* name : HurrayAnimFX::CongratClips) {
        const float length = Lerp(0.95f, 1.35f, grandeur);
        // The word starts to leave 0.18 seconds before the end, so between 0.77 and 1.17 seconds.
        // Even the earliest falls after the last wobble key at 0.46, which keeps the keys in order
        // of time; a shorter clip would have to respect that.
        const float leave = length - 0.18f;
        const float size = Lerp(0.88f, 1.02f, grandeur);
        Clip& clip = parts.Anim.AddClip(name, length).OnEnd([&banner] { banner.OnCompleteHurray(); });
        // The two axes wobble out of step, as jelly does.
        clip.Track(word.Scale.x, {{0, 0},
                                  {0.14f, 1.14f * size, Ease::OutQuad},
                                  {0.28f, 0.94f * size, Ease::InOutSine},
                                  {0.42f, size, Ease::InOutSine},
                                  {leave, 1.03f * size},
                                  {length, 0, Ease::InBack}})
            .Track(word.Scale.y, {{0, 0},
                                  {0.12f, 0.8f * size},
                                  {0.24f, 1.25f * size, Ease::OutSine},
                                  {0.46f, size, Ease::OutBack},
                                  {leave, 1.03f * size},
                                  {length, 0, Ease::InBack}})
            .Track(word.Rotation, {{0, -10 - 20 * grandeur}, {0.8f, 5 * grandeur, Ease::OutElastic}})
            .Track(shade.Tint.a, {{0, 0}, {0.12f, 0.9f}, {leave, 0.9f}, {length, 0}})
            .Track(rays.Object().Local.Scale, {{0, 0}, {0.35f, Lerp(5.5f, 9.0f, grandeur), Ease::OutBack}})
            .Track(rays.Object().Local.Rotation, {{0, 0}, {length, -30 - 50 * grandeur}})
            .Track(rays.Tint.a, {{leave - 0.15f, Lerp(0.55f, 1.0f, grandeur)}, {length, 0}})
            .Track(streak.Object().Local.Scale.x, {{0, 0}, {0.25f, 8.4f, Ease::OutCubic}})
            .Track(streak.Object().Local.Scale.y, {{0, 3}, {0.5f, 0, Ease::InQuad}});
        Bloom(clip, *rings[0], 0.05f, 0.55f, Lerp(5.0f, 8.0f, grandeur), 0.7f);
        // The second ring comes in with the grander clips: the last argument is 0 for the first
        // clip and 0.8 for the last.
        Bloom(clip, *rings[1], 0.25f, 0.85f, 8, 0.8f * grandeur);
        grandeur += 1.0f / (HurrayAnimFX::CongratClips.size() - 1);
    }
}

ParticleSystem& addStars(SceneObject& parent) {
    // Weightless, because down is up while the board is turned.
    ParticleStyle style{.Sprites = {SpriteNamed("fx/star")},
                        .Capacity = 80,
                        .Area = {1.8f, 0.2f},
                        .Lifetime = {0.7f, 1.2f},
                        .Speed = {4, 11},
                        .Scale = {0.3f, 0.7f},
                        .Spin = {-240, 240},
                        .Drag = 3.6f,
                        .EndScale = 0.35f,
                        .FadeFrom = 0.7f};
    ParticleSystem& stars = AddParticles(parent, FXOrder::Banner + 2, style, Gold);
    // Changed only after the gold stars are made, so they keep scales of 0.3 to 0.7 while the two
    // tinted escorts get 0.21 to 0.49.
    style.Scale *= 0.7f;
    for (const Color tint : {Color::Rgb(0xFF8FBD), Color::Rgb(0x86E3FF)})
        stars.AddEscort(AddParticles(parent, FXOrder::Banner + 2, style, tint), 7);
    return stars;
}

HurrayAnimFX& addHurray(SceneObject& upright) {
    SceneObject& object = upright.AddChild("HurrayAnimFX");
    // Low enough that the words of the first lesson, in the empty rows at the top, stay clear of it.
    object.Local.Position.y = 0.8f;
    // Only this child carries the animator and starts inactive. The stars hang on the outer
    // object, so neither the banner's scale nor its being switched off touches them.
    SceneObject& animated = object.AddChild("Banner", false);
    SceneObject& combo = animated.AddChild("Combo");
    SceneObject& congrat = animated.AddChild("Congrat");
    const HurrayAnimFX::Parts parts{.Anim = animated.Add<Animator>(),
                                    .Combo = combo,
                                    .Congrat = congrat,
                                    .ComboTextRender = AddWords(combo, 1.05f, Pink, "Combo"),
                                    .ComboNumberRender = AddWords(combo, 1.8f, Pink),
                                    .CongratRender = AddWords(congrat, 1.6f, Pink),
                                    .Stars = addStars(object),
                                    .ComboTextColors = ComboColors};
    // Added before the clips, whose end handlers call it.
    auto& banner = object.Add<HurrayAnimFX>(parts);
    addComboClips(banner, parts);
    addPraiseClips(banner, parts);
    return banner;
}

ScoreFX& addScore(SceneObject& upright) {
    constexpr float length = 0.95f;
    SceneObject& object = upright.AddChild("ScoreFX");
    SceneObject& animated = object.AddChild("Points", false);
    TextRenderer& text = AddWords(animated, 1.25f, Color::Rgb(0xC9600A));
    text.Style.Ink = Color::Rgb(0xFFF08F);
    auto& anim = animated.Add<Animator>();
    auto& score = object.Add<ScoreFX>(anim, text);

    Clip& clip = anim.AddClip("Score", length).OnEnd([&score] { score.OnAnimComplete(); });
    clip.Track(animated.Local.Position.y,
               {{0, -0.2f}, {0.65f, 0.7f, Ease::OutCubic}, {length, 2.4f, Ease::InCubic}})
        .Track(animated.Local.Scale,
               {{0, 0.2f}, {0.22f, 1, Ease::OutBack}, {0.7f, 1}, {length, 0.5f, Ease::InQuad}})
        .Track(text.Tint.a, {{0.8f, 1}, {length, 0}});
    Bloom(clip, AddLight(animated, "fx/flare", FXOrder::Banner, Gold), 0, 0.55f, 4.5f, 0.8f);
    Glint(clip, animated, {1.1f, 0.55f}, 0.15f, 0.8f);
    Glint(clip, animated, {-1.1f, -0.4f}, 0.3f, 0.55f);
    return score;
}

OutOfMoveFX& addOutOfMoves(SceneObject& upright) {
    SceneObject& object = upright.AddChild("OutOfMoveFX", false);
    SpriteRenderer& shade = addShade(object, {11, 6});
    // The ribbon is drawn for the interface, in its units.
    SpriteRenderer& ribbon = AddSprite(object, "ui/ribbon", SortingLayers::FX, FXOrder::Banner + 3);
    // Brings canvas units down to cells, a quarter larger than the interface would show them: the
    // width of 430 becomes 430 * 1.25 / 58, about 9.3 cells, which the shade of 11 still overlaps.
    ribbon.Object().Local.Scale = Float2(1.25f / DesignCellSize);
    // Only the width is chosen here; the height stays the sprite's own, and slicing stretches the
    // middle without distorting the ends.
    ribbon.Size = {430, ribbon.Image->Bounds.Size().y};
    ribbon.Fill = SpriteFill::Sliced;
    TextRenderer& text = AddWords(object, 0.92f, Color::Rgb(0xB01E5A), "Out of moves");
    text.Object().Local.Position.y = 0.26f;

    // The tracks settle at scale 1 and rotation 0 with no end handler, so this clip does not take
    // the notice away again as those of the other banners do.
    AddAutoClip(object, 0.7f)
        .Track(object.Local.Scale, {{0, 0.3f}, {0.3f, 1, Ease::OutBack}})
        .Track(object.Local.Rotation, {{0, 16}, {0.7f, 0, Ease::OutElastic}});
    // The list's storage lasts only for this statement, so the pointers have to be copied while
    // the component is constructed.
    return object.Add<OutOfMoveFX>(std::initializer_list<Tinted*>{&shade, &ribbon, &text});
}

}  // namespace

// The points go into the locator itself, the other two into its prefab reference.
void AssembleBanners(SceneObject& upright) {
    Global& global = *Global::Instance;
    global.PrefabRef->HurrayAnimFX = &addHurray(upright);
    global.PrefabRef->OutOfMoveFX = &addOutOfMoves(upright);
    global.ScoreFX = &addScore(upright);
}

}  // namespace zorvane
