#pragma once

#include "app/assembly/Assembly.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextRenderer.h"
#include "shell/Global.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Layers.h"
#include "view/effects/ByColor.h"

namespace zorvane {

/// The order within the effects' layer. Like things share an order, and so a draw call.
namespace FXOrder {
inline constexpr int BrokenPiece = 10;
inline constexpr int Shine = 11;
inline constexpr int Light = 20;
inline constexpr int Drops = 30;
inline constexpr int Rocket = 40;
inline constexpr int NewHammer = 50;
inline constexpr int HammerTrail = 90;  ///< The flying hammers count up from 100.
inline constexpr int Sparks = 2000;
inline constexpr int Banner = 3000;
inline constexpr int Words = 3100;
}  // namespace FXOrder

inline constexpr Color Gold = Color::Rgb(0xFFD95A);

/// A colour of the pieces, and the word for it in the names of sprites.
struct Flavour {
    std::string_view Name;
    CellLayerColor Id;

    Color Tint() const;
};

inline constexpr ByColor<Flavour> Flavours{
    {"blue", CellLayerColor::COLOR1}, {"yellow", CellLayerColor::COLOR2}, {"white", CellLayerColor::WHITE}};

/// What `make` makes of each flavour.
template <class Make>
auto InEveryFlavour(Make make) {
    return ByColor<decltype(make(Flavours.Blue))>{make(Flavours.Blue), make(Flavours.Yellow),
                                                  make(Flavours.ShatterWhite)};
}

Float2 BoardSize();
const Sprite* SpriteNamed(std::string_view name);
/// Drops of jelly.
std::vector<const Sprite*> Shards(const Flavour& flavour);

// Each of these is a new child of `parent`, on the effects' layer.
/// A sprite that adds its light to what is behind it.
SpriteRenderer& AddLight(SceneObject& parent, std::string_view sprite, int order, Color tint = White);
ParticleSystem& AddParticles(SceneObject& parent, int order, ParticleStyle style, Color tint = White);
/// One line in the title font, outlined and raised like a sticker.
TextRenderer& AddWords(SceneObject& parent, float size, Color outline, std::string_view text = "");

/// An animator whose one clip starts whenever `object` is shown.
Clip& AddAutoClip(SceneObject& object, float length);
/// Makes `light` spread to `size` and fade away between two moments of a clip.
void Bloom(Clip& clip, SpriteRenderer& light, float from, float to, float size, float alpha = 1);
/// Makes a star glint for half a second from a moment of a clip.
void Glint(Clip& clip, SceneObject& parent, Float2 place, float at, float size);

/// Particles that swell where they are born, and fade.
ParticleStyle FlashStyle(std::string_view sprite, float size, float growth, float lifetime, int capacity);
/// Twinkles that fly apart and slow down.
ParticleStyle SparkleStyle(float speed, int capacity);

}  // namespace zorvane
