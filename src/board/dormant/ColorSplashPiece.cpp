/*
 * Paints the plain pieces in range in this piece's colour when it is destroyed in play, then shows
 * an effect at its middle.
 */
#include "board/dormant/ColorSplashPiece.h"

#include "board/dormant/Neighbourhood.h"
#include "shell/tuning/Config.h"
#include "view/Factory.h"
#include "view/displays/WholePieceDisplay.h"
#include "view/dormant/ColorSplashFX.h"
#include "view/effects/FXConfig.h"

namespace zorvane {

void ColorSplashPiece::Destroy(bool inGameDestroy) {
    if (IsDestroyed()) return;
    // The splash comes first because it still needs the piece's own cells and colour.
    if (inGameDestroy) splash();
    Piece::Destroy(inGameDestroy);
}

void ColorSplashPiece::splash() {
    ForEachCellAround(*this, boardMgr_, Global::Instance->GConfig->ColorSplashRange, [this](Int2 cell) {
        Piece* piece = boardMgr_.PieceAt(cell);
        // A piece that covers several cells passes here once for each, which only sets the same
        // colour again.
        if (!piece || piece == this || piece->Mask() != PieceMask::Normal) return;
        piece->ChangeColor(CellColor(), false);
        // A piece drawn whole takes its sprite from its colour.
        if (WholePieceDisplay* whole = piece->WholeDisplay()) whole->RefreshSprDisplay();
    });

    Float2 middle{0, 0};
    // The middle is the mean of the block cells: blocks at (2, 3) and (3, 3) give (2.5, 3).
    for (int block = 0; block < BlockCount(); ++block) middle += Float2(CellOf(block));
    ColorSplashFX& fx = factory_.GetColorSplashFX();
    fx.Object().SetPosition(middle / static_cast<float>(BlockCount()));
    fx.SetColor(fxConfig_.GetCellLayerColor(CellColor()));
}

}  // namespace zorvane
