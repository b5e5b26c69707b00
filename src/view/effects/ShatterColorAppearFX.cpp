/*
 * Turns a cleared row into a hammer piece. PlayAnim lays the drops over the row's blocks and
 * starts gather, which books the piece, hides it, sends the drops to its cell and shows it when
 * they arrive. The effect stays out of the pool until the trails have faded, about 1.35 seconds in
 * all.
 */
#include "view/effects/ShatterColorAppearFX.h"

#include <algorithm>

#include "board/LevelManager.h"
#include "board/PieceDestroyData.h"
#include "engine/animation/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "view/Factory.h"
#include "view/displays/BasePieceDisplay.h"
#include "view/effects/FXConfig.h"
#include "view/sound/SoundID.h"

namespace zorvane {
namespace {

constexpr float ScatterTime = 0.3f;
constexpr float RiseTime = 0.55f;
constexpr float TrailFadeTime = 0.5f;
constexpr float TrailRate = 60;

Float2 jitter(Random& chance, float reach) {
    return {chance.Range(-reach, reach), chance.Range(-reach, reach)};
}

}  // namespace

void ShatterColorAppearFX::PlayAnim(const PieceDestroyElement& row, std::span<ICellLayer* const> layers) {
    // The first block gives the colour of the whole burst. Without it no hammer is booked.
    if (layers.empty() || !layers.front()) return ReturnToPool();
    const Global& global = *Global::Instance;
    const CellLayerColor color = layers.front()->ColorId;
    Object().SetPosition(Float2(0, row.Value1));
    showDrops(layers);
    for (ParticleSystem* trail : parts_.TrailParticles)
        trail->Tint =
            color == CellLayerColor::COLOR1 ? global.GFXConfig->FirstColor : global.GFXConfig->SecondColor;

    float& extraDropTime = global.PlayStats->ExtraDropTime;
    // Asks for at least 0.425 seconds, half the drops' flight, and never shortens a longer time
    // already set.
    extraDropTime = std::max(extraDropTime, (ScatterTime + RiseTime) / 2);
    Object().StartRoutine(gather(color));
}

void ShatterColorAppearFX::ReturnToPool() {
    factory_.ReturnShatterColorAppearFX(*this);
}

void ShatterColorAppearFX::showDrops(std::span<ICellLayer* const> layers) {
    Random& chance = GetScene().Chance;
    for (int i = 0; i < std::ssize(parts_.SprRender); ++i) {
        // Three drops share a cell: drops 6, 7 and 8 belong to cell 2. Drops past the last layer,
        // or over an empty one, are hidden.
        const int cell = i / ParticlePerCell;
        const ICellLayer* block = cell < std::ssize(layers) ? layers[cell] : nullptr;
        SpriteRenderer& drop = *parts_.SprRender[i];
        drop.SetActive(block != nullptr);
        if (!block) continue;
        // The end of the last flight switched this sprite off.
        drop.SetEnabled(true);
        drop.Image = chance.Pick(block->ColorId == CellLayerColor::COLOR1 ? parts_.Color1 : parts_.Color2);
        // Within 0.1 of the cell's middle: in cell 2, x lies between 2.4 and 2.6.
        drop.Object().Local = {.Position = Float2(cell, 0) + 0.5f + jitter(chance, 0.1f)};
    }
}

Routine ShatterColorAppearFX::gather(CellLayerColor color) {
    const PiecePtr hammer = Global::Instance->LevelMgr->BookShatterColorPiece(color);
    hammer->Display()->Hide();
    for (SpriteRenderer* drop : parts_.SprRender) fly(*drop, Float2(hammer->Position()) + 0.5f);
    setTrailRate(TrailRate);
    co_await Seconds(ScatterTime + RiseTime);

    setTrailRate(0);
    // The piece may have been destroyed while the drops were in the air; then it is neither shown
    // nor heard.
    if (!hammer->IsDestroyed()) {
        Global::Instance->GameE->RequestPlaySFX.Raise(SoundID::HAMMER_CREATE);
        hammer->Display()->Show();
    }
    // The trails ride on the drops, so the effect must stay out until they have faded.
    co_await Seconds(TrailFadeTime);
    ReturnToPool();
}

void ShatterColorAppearFX::fly(SpriteRenderer& drop, Float2 target) {
    SceneObject& object = drop.Object();
    const Float2 scattered = object.Local.Position + jitter(GetScene().Chance, 0.5f);
    Tweens::Sequence(object)
        .Append(Tweens::LocalMove(object, scattered, ScatterTime).SetEase(Ease::OutCubic))
        .Append(Tweens::MoveX(object, target.x, RiseTime).SetEase(Ease::OutQuad))
        .Insert(ScatterTime, Tweens::MoveY(object, target.y, RiseTime).SetEase(Ease::InCubic))
        .OnComplete([&drop] { drop.SetEnabled(false); });
}

void ShatterColorAppearFX::setTrailRate(float rate) {
    for (ParticleSystem* trail : parts_.TrailParticles) trail->Style.Rate = rate;
}

}  // namespace zorvane
