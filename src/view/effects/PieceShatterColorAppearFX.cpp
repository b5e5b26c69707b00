/*
 * Dresses a pooled effect as the new hammer piece, with the selected theme's picture on both
 * blocks and the configured colour on the flare, then lets the base class play it.
 */
#include "view/effects/PieceShatterColorAppearFX.h"

#include "board/pieces/Piece.h"
#include "shell/SinglePlayStatistics.h"
#include "view/Factory.h"
#include "view/displays/WholePieceDisplay.h"
#include "view/effects/FXConfig.h"
#include "view/themes/ThemeData.h"

namespace zorvane {

// The piece must have a whole display, since its tint is read from there.
void PieceShatterColorAppearFX::PlayAnim(const Piece& piece, CellLayerColor color) {
    const Global& global = *Global::Instance;
    parts_.MainBlock.Image = parts_.OverlayBlock.Image =
        global.PlayStats->SelectedThemeData->Shatter.For(color);
    // It ends as the piece is, which is half seen while that hangs.
    parts_.MainBlock.Tint = piece.WholeDisplay()->SprDisplay().MainRender().Tint;
    parts_.CircleFlare.Tint = global.GFXConfig->GetCellLayerColor(color);
    // Comes last, when nothing of an earlier piece's look is left on the parts.
    BasePieceFX::PlayAnim(piece, color);
}

void PieceShatterColorAppearFX::ReturnToPool() {
    factory_.ReturnPieceShatterColorAppearFX(*this);
}

}  // namespace zorvane
