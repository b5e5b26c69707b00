#pragma once

#include "board/cells/LayerTypes.h"
#include "shell/pools/MonoPoolable.h"

namespace zorvane {

class BaseCellLayer;
class Cell;
class Piece;
struct Material;
enum class SortingLayer : std::uint8_t;

/// Anything that lies in a cell of the board: a block of a piece, a number, a tile.
class ICellLayer : public MonoPoolable {
public:
    using MonoPoolable::MonoPoolable;

    LayerTextureId Id = LayerTextureId::Background_Basic;
    LayerType Type = LayerType::None;
    CellLayerMask Mask = CellLayerMask::None;
    CellLayerColor ColorId = CellLayerColor::NONE;
    int Tag = 0;

    virtual Piece* GetPiece() const = 0;
    virtual void SetPiece(Piece& piece) = 0;
    virtual Cell* ParentCell() const = 0;
    virtual void SetParentCell(Cell& cell) = 0;
    virtual void SetData(LayerType type, CellLayerMask mask, LayerTextureId id, CellLayerColor color) = 0;

    /// Takes it out of its cell and back to its pool.
    virtual void Destroy() = 0;
    /// Back to its pool, once it has left its cell.
    virtual void ReturnLayerAnim() = 0;
    /// True when a behaviour has used the event up.
    virtual bool OnLayerBehaviorEvent(CellLayerBehaviorType type) = 0;
    /// A child layer goes back to its pool with its parent.
    virtual void AddChildLayer(BaseCellLayer& layer) = 0;
    virtual void RemoveChildLayer(BaseCellLayer& layer) = 0;

    virtual void ChangeTexture(LayerTextureId id) { Id = id; }
    virtual void ChangeColor(CellLayerColor color) { ColorId = color; }
    /// Leaves the layer as it is: a block keeps the colour that it was given.
    void ChangeColor(CellLayerColor /*color*/, bool /*force*/) {}
    virtual void RefreshColor() {}
    virtual void ChangeAlpha(float /*alpha*/) {}
    virtual void SetMaterial(const Material& /*material*/) {}
    virtual void SetOrder(int /*order*/) {}
    virtual void SetLayer(SortingLayer /*layer*/) {}
    /// What is seen of the layer, when that can lag behind the layer itself.
    virtual SceneObject* Picture() const { return nullptr; }

    void Hide() { SetActive(false); }
    void Show() { SetActive(true); }
};

}  // namespace zorvane
