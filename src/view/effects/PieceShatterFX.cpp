#include "view/effects/PieceShatterFX.h"

#include "board/pieces/Piece.h"
#include "engine/render/ParticleSystem.h"
#include "view/Factory.h"
#include "view/displays/WholePieceDisplay.h"
#include "view/effects/FXConfig.h"

namespace zorvane {

PieceShatterFX::PieceShatterFX(SceneObject& object, const Parts& parts)
    : BasePieceFX(object, parts.Anim), parts_(parts), ownPicture_(parts.BlockRender.Image) {}

void PieceShatterFX::PlayAnim(const Piece& piece, CellLayerColor color) {
    BasePieceFX::PlayAnim(piece, color);
    const FXConfig& config = *Global::Instance->GFXConfig;
    const Float2 size(piece.Width(), piece.Height());
    SpriteRenderer& block = parts_.BlockRender;
    Transform& place = block.Object().Local;
    if (const WholePieceDisplay* whole = piece.WholeDisplay()) {
        // The copy comes in the piece's colours.
        block.Image = whole->SprDisplay().MainRender().Image;
        tint_ = White;
        place.Scale = {1, 1};
    } else {
        // The effect's own picture, the piece's colour laid over its greys as over its blocks, and stretched
        // over the piece. A copy from an earlier piece must not stay.
        block.Image = ownPicture_;
        tint_ = config.GetCellLayerColor(color);
        place.Scale = ownPicture_ ? size / ownPicture_->Bounds.Size() : Float2(1);
    }
    parts_.Mask.Image = block.Image;
    LateUpdate();

    const Float2 half = size / 2.0f;
    parts_.Pivot.Local.Position = half;
    place.Position = -half;
    parts_.Sparks.Style.Area = half;
    parts_.Sparks.Tint = Lerp(config.GetCellLayerColor(color), White, 0.5f);
    parts_.Sparks.Emit(3 * piece.BlockCount());
}

void PieceShatterFX::LateUpdate() {
    // The wash alone cannot whiten a tinted picture: the tint is laid over it.
    SpriteRenderer& block = parts_.BlockRender;
    block.Tint = Lerp(tint_, White, block.Surface.Wash.a).WithAlpha(block.Tint.a);
}

void PieceShatterFX::ReturnToPool() {
    factory_.ReturnPieceShatterFX(*this);
}

}  // namespace zorvane
