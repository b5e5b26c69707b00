/*
 * Draws one cell layer through a sprite that hangs on an object of its own, so the picture can lag
 * behind the layer and later slide home. Changes of texture or colour end in RefreshColor, which
 * derives image and tint from the stored ids. Taking the layer from the pool resets the sprite and
 * subscribes it to the drop request; returning it ends that subscription.
 */
#include "view/sprites/SprLayer.h"

#include "board/cells/Cell.h"
#include "engine/animation/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BoxCollider.h"
#include "shell/GameEvents.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Layers.h"
#include "view/effects/FXConfig.h"

namespace zorvane {

void SprLayer::SetData(LayerType type, CellLayerMask mask, LayerTextureId id, CellLayerColor color) {
    BaseCellLayer::SetData(type, mask, id, color);
    RefreshColor();
}

void SprLayer::AddChildLayer(BaseCellLayer& layer) {
    BaseCellLayer::AddChildLayer(layer);
    // The parent is the sprite's object, not the layer's, so a child layer travels with the
    // picture while it lags behind.
    layer.Object().SetParent(SprRender.Object());
    layer.Object().Local.Position = Cell::PivotImage;
}

void SprLayer::ChangeTexture(LayerTextureId id) {
    Id = id;
    RefreshColor();
}

void SprLayer::ChangeColor(CellLayerColor color) {
    ColorId = color;
    RefreshColor();
}

void SprLayer::RefreshColor() {
    // Gum comes in its colours; every other block is tinted.
    const bool isGum = Id == LayerTextureId::SprChewingGum;
    SprRender.Image = isGum ? prefabRef_->ChewingGumSpr.For(ColorId) : prefabRef_->GetSprite(Id);
    // The current alpha is carried over, so recolouring a half-transparent block does not make it
    // opaque.
    SprRender.Tint = (isGum ? White : fxConfig_->GetCellLayerColor(ColorId)).WithAlpha(SprRender.Tint.a);
}

void SprLayer::ChangeAlpha(float alpha) {
    SprRender.Tint.a = alpha;
}

void SprLayer::SetMaterial(const Material& material) {
    SprRender.Surface = material;
}

void SprLayer::SetOrder(int order) {
    SprRender.Order = order;
}

void SprLayer::SetLayer(SortingLayer layer) {
    SprRender.Layer = layer;
}

SceneObject* SprLayer::Picture() const {
    return &SprRender.Object();
}

void SprLayer::constructBehavior() {
    BaseCellLayer::constructBehavior();
    // Normal switches the collider on and Background switches it off; other types leave it
    // untouched.
    if (Type == LayerType::Normal || Type == LayerType::Background)
        Collider.SetEnabled(Type == LayerType::Normal);
}

void SprLayer::OnOutOfPool() {
    BaseCellLayer::OnOutOfPool();
    SprRender.Object().Local = {};
    SprRender.Object().Layer = ObjectLayers::Default;
    SprRender.Tint = White;
    SprRender.Surface = prefabRef_->SprDefaultMat;
    dropAllSprite_ = gameE_->RequestDropAllSprite.Subscribe(this, &SprLayer::requestDropAllSprite);
}

void SprLayer::OnReturnToPool() {
    BaseCellLayer::OnReturnToPool();
    dropAllSprite_.Reset();
}

void SprLayer::requestDropAllSprite() {
    SceneObject& sprite = SprRender.Object();
    // A sprite already at its layer's origin needs no tween.
    if (sprite.Local.Position == Float2(0)) return;
    // SoundPlayHelper counts its drop sounds back from this same duration, so a change to it moves
    // both.
    Tweens::LocalMove(sprite, {0, 0}, fxConfig_->DelayDropPiece).SetEase(Ease::InSine);
}

}  // namespace zorvane
