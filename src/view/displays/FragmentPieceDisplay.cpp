/*
 * Hands texture and colour changes to the layers of the blocks, and takes those layers away at
 * clean-up.
 */
#include "view/displays/FragmentPieceDisplay.h"

#include "board/pieces/Piece.h"

namespace zorvane {

void FragmentPieceDisplay::UpdateTexture() {
    // Layer i is paired with node connection i, so both must keep the same order.
    for (std::size_t i = 0; i < cellLayers_.size(); ++i) {
        cellLayers_[i]->ChangeTexture(piece_.GetTextureId(piece_.Node().NodeConnects[i]));
    }
}

void FragmentPieceDisplay::ChangeColor(CellLayerColor color, bool force) {
    if (!force && color == piece_.CellColor()) return;
    for (ICellLayer* layer : cellLayers_) layer->ChangeColor(color);
}

void FragmentPieceDisplay::CleanUp() {
    CleanCellLayer();
    BasePieceDisplay::CleanUp();
}

}  // namespace zorvane
