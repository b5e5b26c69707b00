#include "view/effects/PieceShatterFX.h"

#include "board/pieces/Piece.h"
#include "engine/render/ParticleSystem.h"
#include "view/Factory.h"
#include "view/displays/WholePieceDisplay.h"
#include "view/effects/FXConfig.h"

namespace zorvane {

void PieceShatterFX::PlayAnim(const Piece& piece, CellLayerColor color) {
    BasePieceFX::PlayAnim(piece, color);
    // A piece that is drawn block by block has no sprite to copy.
    const WholePieceDisplay* whole = piece.WholeDisplay();
    parts_.BlockRender.Image = parts_.Mask.Image = whole ? whole->SprDisplay().MainRender().Image : nullptr;

    const Float2 half = Float2(piece.Width(), piece.Height()) / 2.0f;
    parts_.Pivot.Local.Position = half;
    parts_.BlockRender.Object().Local.Position = -half;
    parts_.Sparks.Style.Area = half;
    parts_.Sparks.Tint = Lerp(Global::Instance->GFXConfig->GetCellLayerColor(color), White, 0.5f);
    parts_.Sparks.Emit(3 * piece.BlockCount());
}

void PieceShatterFX::ReturnToPool() {
    factory_.ReturnPieceShatterFX(*this);
}

}  // namespace zorvane
