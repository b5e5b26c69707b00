/*
 * Picks the display class for a piece and holds the layers that every display builds on. The
 * constructor keeps the layers it is given, places the missing ones in the board's cells, and then
 * ties all of them to the piece. CleanCellLayer later relies on that tie to tell which layers it
 * may still destroy.
 */
#include "view/displays/BasePieceDisplay.h"

#include "board/BoardManager.h"
#include "view/displays/ChewingGumDisplay.h"
#include "view/displays/WholePieceDisplay.h"
#include "view/effects/BaseIdleAnimFX.h"

namespace zorvane {

namespace {

constexpr PieceMask SupportWholeDisplay = PieceMask::Lock | PieceMask::Clear | PieceMask::Shatter |
                                          PieceMask::ShatterWhite | PieceMask::ClearSingle;

}  // namespace

std::unique_ptr<BasePieceDisplay> BasePieceDisplay::SelectDisplay(Piece& piece,
                                                                  std::span<ICellLayer* const> layers) {
    if (piece.Is(PieceMask::ChewingGum)) return std::make_unique<ChewingGumDisplay>(piece, layers);
    // The mask must equal Normal exactly, with no other bit set: such a piece of three blocks is
    // drawn whole, one of four block by block.
    if (piece.Is(SupportWholeDisplay) || (piece.Mask() == PieceMask::Normal && piece.BlockCount() < 4)) {
        return std::make_unique<WholePieceDisplay>(piece, layers);
    }
    return std::make_unique<FragmentPieceDisplay>(piece, layers);
}

BasePieceDisplay::BasePieceDisplay(Piece& piece, std::span<ICellLayer* const> layers, PieceDisplayType type)
    : piece_(piece), cellLayers_(layers.begin(), layers.end()) {
    const auto add = type == PieceDisplayType::Whole ? &Cell::AddWholeSprLayer : &Cell::AddSprLayer;
    // Starts after the layers handed over: with two given for a piece of four, only blocks 2 and 3
    // get new ones.
    for (int i = static_cast<int>(layers.size()); i < piece.BlockCount(); ++i) {
        const PieceNodeConnect& block = piece.Node().NodeConnects[i];
        const LayerTextureId id =
            piece.Is(PieceMask::ChewingGum) ? LayerTextureId::SprChewingGum : piece.GetTextureId(block);
        Cell& cell = (*Global::Instance->BoardMgr)[piece.CellOf(i)];
        cellLayers_.push_back(&(cell.*add)(block.Layer, CellLayerMask::Placeable, id, piece.CellColor()));
    }
    for (ICellLayer* layer : cellLayers_) layer->SetPiece(piece);
}

PieceShape BasePieceDisplay::Shape() const {
    return piece_.Node().Outline();
}

void BasePieceDisplay::AddChildFx(BaseIdleAnimFX& fx) {
    // With no one sprite to ride on, it would stay out of its pool for good.
    fx.ReturnToPool();
}

void BasePieceDisplay::AddChildLayer(BaseCellLayer& child) {
    if (!cellLayers_.empty()) cellLayers_.front()->AddChildLayer(child);
}

void BasePieceDisplay::RemoveChildLayer(BaseCellLayer& child) {
    // Which block carries the child is not recorded here, so every layer is asked.
    for (ICellLayer* layer : cellLayers_) layer->RemoveChildLayer(child);
}

void BasePieceDisplay::CleanCellLayer() {
    // A layer that a board reset took away may be serving another piece by now.
    for (ICellLayer* layer : cellLayers_) {
        if (layer->GetPiece() == &piece_) layer->Destroy();
    }
    cellLayers_.clear();
}

}  // namespace zorvane
