#pragma once

#include <vector>

#include "board/cells/ICellLayer.h"

namespace zorvane {

/// One square of the board: a stack of layers, sorted by type from the bottom up. Queries find the lowest
/// match.
class Cell : public MonoPoolable {
public:
    /// From a cell's coordinates to its middle.
    static constexpr Float2 PivotImage{0.5f, 0.5f};

    explicit Cell(SceneObject& object) : MonoPoolable(object) { layers_.reserve(5); }

    Int2 Position{0, 0};
    Event<LayerType, CellLayerMask> OnRemoveCellLayer;

    const std::vector<ICellLayer*>& Layers() const { return layers_; }

    ICellLayer& AddSprLayer(LayerType type, CellLayerMask mask, LayerTextureId id, CellLayerColor color);
    ICellLayer& AddWholeSprLayer(LayerType type, CellLayerMask mask, LayerTextureId id, CellLayerColor color);
    /// Takes a layer from the cell it is in.
    void MoveLayer(ICellLayer& layer);
    /// The same, but its picture stays where it is on the screen, to be animated home later.
    void MoveLayerAnim(ICellLayer& layer);

    void RemoveLayer(ICellLayer& layer);
    void RemoveLayer(LayerType type, bool callEvent);
    /// Those whose mask lies wholly within `mask`.
    void RemoveLayer(CellLayerMask mask, bool callEvent);
    void Reset();

    ICellLayer* GetCellLayer(LayerType type) const;
    ICellLayer* GetCellLayer(CellLayerMask mask) const;
    ICellLayer* GetCellLayer(CellLayerMask mask, int tag) const;
    int GetNumberOfLayerType(LayerType type) const;
    bool HasLayerType(LayerType type) const { return GetCellLayer(type) != nullptr; }
    bool HasLayerMask(CellLayerMask mask) const { return GetCellLayer(mask) != nullptr; }
    bool HasPiece(const Piece& piece) const;
    bool CanDropBasicLayer() const { return !HasLayerMask(CellLayerMask::Placeable); }

    /// Offers the event to the layers from the top down, until one uses it up.
    void OnLayerBehaviorEvent(CellLayerBehaviorType type);

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

private:
    ICellLayer& place(ICellLayer& layer, LayerType type, CellLayerMask mask, LayerTextureId id,
                      CellLayerColor color);
    int insert(ICellLayer& layer);
    template <class Test>
    ICellLayer* lowest(Test test) const;

    std::vector<ICellLayer*> layers_;
};

}  // namespace zorvane
