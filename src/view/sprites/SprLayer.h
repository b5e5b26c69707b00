#pragma once

#include "board/cells/BaseCellLayer.h"

namespace zorvane {

class BoxCollider;
class SpriteRenderer;

/// A layer that draws its own block. When the layer falls its sprite stays behind, and follows when the turn
/// asks.
class SprLayer final : public BaseCellLayer {
public:
    SprLayer(SceneObject& object, SpriteRenderer& sprRender, BoxCollider& collider)
        : BaseCellLayer(object), SprRender(sprRender), Collider(collider) {}

    SpriteRenderer& SprRender;
    BoxCollider& Collider;

    bool Destroyable() const { return destroyable_; }

    using BaseCellLayer::SetData;
    void SetData(LayerType type, CellLayerMask mask, LayerTextureId id, CellLayerColor color) override;
    /// It lies on this layer's sprite, with its origin at the block's upper-right corner.
    void AddChildLayer(BaseCellLayer& layer) override;

    void ChangeTexture(LayerTextureId id) override;
    using BaseCellLayer::ChangeColor;
    void ChangeColor(CellLayerColor color) override;
    void RefreshColor() override;
    void ChangeAlpha(float alpha) override;
    void SetMaterial(const Material& material) override;
    void SetOrder(int order) override;
    void SetLayer(SortingLayer layer) override;
    SceneObject* Picture() const override;

    void OnOutOfPool() override;
    void OnReturnToPool() override;

private:
    void constructBehavior() override;
    void requestDropAllSprite();

    Subscription dropAllSprite_;
};

}  // namespace zorvane
