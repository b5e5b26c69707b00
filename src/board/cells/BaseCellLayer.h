#pragma once

#include <memory>
#include <vector>

#include "board/cells/ICellLayer.h"
#include "engine/base/Event.h"

namespace zorvane {

class CellLayerBehavior;
struct FXConfig;
class Factory;
struct GameEvents;
struct PrefabReference;
struct ThemeData;

/// What all layers share: an owner, a cell, child layers and behaviours.
class BaseCellLayer : public ICellLayer {
public:
    using ICellLayer::ICellLayer;

    Piece* GetPiece() const final { return piece_.Get(); }
    void SetPiece(Piece& piece) final;
    Cell* ParentCell() const final { return parentCell_; }
    void SetParentCell(Cell& cell) final;
    void SetData(LayerType type, CellLayerMask mask, LayerTextureId id, CellLayerColor color) override;
    /// A block that fills its cell.
    void SetData(LayerType type, LayerTextureId id, CellLayerColor color) {
        SetData(type, CellLayerMask::Placeable, id, color);
    }

    void Destroy() final;
    void ReturnLayerAnim() final;
    void AddChildLayer(BaseCellLayer& layer) override { childLayers_.push_back(&layer); }
    void RemoveChildLayer(BaseCellLayer& layer) final { std::erase(childLayers_, &layer); }

    /// It lasts until the layer changes cells.
    void AddBehavior(std::shared_ptr<CellLayerBehavior> behavior);
    void RemoveBehavior(const CellLayerBehavior& behavior);
    bool OnLayerBehaviorEvent(CellLayerBehaviorType type) final;

    /// The theme that the game was in when the layer came out of its pool, or the one it has changed to.
    const ThemeData* Theme() const { return themeData_; }

    void Init() override;
    void OnOutOfPool() override;
    void OnReturnToPool() override;

protected:
    virtual void constructBehavior() { behaviors_.clear(); }

    const PrefabReference* prefabRef_ = nullptr;
    Factory* factory_ = nullptr;
    GameEvents* gameE_ = nullptr;
    const FXConfig* fxConfig_ = nullptr;
    /// Every layer starts out as one that may be destroyed.
    bool destroyable_ = true;

private:
    void onThemeChange(const ThemeData& theme) { themeData_ = &theme; }

    Handle<Piece> piece_;
    Cell* parentCell_ = nullptr;
    std::vector<BaseCellLayer*> childLayers_;
    std::vector<std::shared_ptr<CellLayerBehavior>> behaviors_;
    const ThemeData* themeData_ = nullptr;
    Subscription themeChange_;
};

/// One block of a piece that is drawn whole. It fills the cell and takes touches, but shows nothing.
class WholeSprLayer final : public BaseCellLayer {
public:
    using BaseCellLayer::BaseCellLayer;
};

class TextRenderer;

/// A number on a block.
class NumberLayer final : public BaseCellLayer {
public:
    NumberLayer(SceneObject& object, TextRenderer& label) : BaseCellLayer(object), Label(label) {
        Type = LayerType::Number;
    }

    TextRenderer& Label;
};

}  // namespace zorvane
