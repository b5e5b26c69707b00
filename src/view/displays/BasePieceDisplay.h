#pragma once

#include <memory>
#include <span>
#include <vector>

#include "board/cells/ICellLayer.h"
#include "board/pieces/PieceShape.h"

namespace zorvane {

class BaseIdleAnimFX;

enum class PieceDisplayType { Fragment = 1, Whole = 2 };

/// How one piece is seen. It puts a layer for each block into the board's cells; the piece changes its
/// picture only through these operations.
class BasePieceDisplay {
public:
    /// Gum is a blob; the special kinds and plain pieces of up to three blocks are drawn whole; the rest
    /// block by block. Given `layers`, the display takes those over instead of placing its own.
    static std::unique_ptr<BasePieceDisplay> SelectDisplay(Piece& piece, std::span<ICellLayer* const> layers);

    BasePieceDisplay(const BasePieceDisplay&) = delete;
    BasePieceDisplay& operator=(const BasePieceDisplay&) = delete;
    virtual ~BasePieceDisplay() = default;

    virtual PieceDisplayType Type() const { return PieceDisplayType::Fragment; }
    virtual PieceShape Shape() const;
    /// One for each block, in the blocks' order.
    std::vector<ICellLayer*>& CellLayers() { return cellLayers_; }
    bool IsCleanUp() const { return isCleanUp_; }

    // Looks.
    virtual void UpdateTexture() = 0;
    virtual void ChangeTexture(LayerTextureId /*id*/) {}
    /// Called before the piece takes the colour. Without `force`, the colour it has already is ignored.
    virtual void ChangeColor(CellLayerColor /*color*/, bool /*force*/) {}
    virtual void ChangeMaterial(const Material& material) = 0;
    virtual void SetSortingLayer(SortingLayer layer) = 0;
    virtual void SetOrder(int order) = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;

    // What it carries.
    virtual void AddChildFx(BaseIdleAnimFX& fx);
    /// On the first block.
    void AddChildLayer(BaseCellLayer& child);
    void RemoveChildLayer(int block, BaseCellLayer& child) { cellLayers_[block]->RemoveChildLayer(child); }
    void RemoveChildLayer(BaseCellLayer& child);

    // A drag.
    virtual void Select() {}
    virtual void Move(Int2 /*position*/) {}
    virtual void ShowStuckLeft() {}
    virtual void ShowStuckRight() {}
    /// No ghost for the rest of this drag.
    virtual void HideLastPosition() {}
    virtual void PieceDropped() {}
    virtual void PieceReturned() {}

    // A turn.
    /// The layers have fallen; the picture follows when the turn asks.
    virtual void Drop(int /*rows*/) {}
    /// Comes in from that far above.
    virtual void PlayDropAnim(float /*distance*/) {}
    /// Puts the picture back on the piece. False when it no longer can.
    virtual bool ReclaimPosition(Int2 /*position*/) { return true; }

    // The end.
    /// Takes its layers off the board.
    void CleanCellLayer();
    /// Gives back all else that it holds.
    virtual void CleanUp() { isCleanUp_ = true; }

protected:
    BasePieceDisplay(Piece& piece, std::span<ICellLayer* const> layers, PieceDisplayType type);

    Piece& piece_;
    std::vector<ICellLayer*> cellLayers_;
    bool isCleanUp_ = false;
};

}  // namespace zorvane
