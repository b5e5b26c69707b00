/*
 * Lays a cover over each block of a piece and, when the piece is hit, swaps it for one teleport
 * piece per block. A row or point clear only raises a flag, which the OnAfterDestroyData handler
 * acts on; Shatter and an in-game Destroy unwrap at once. Both ways lead to unpack(), which hands
 * the existing cell layers to the new pieces.
 */
#include "board/dormant/PackedPiece.h"

#include "board/dormant/TeleportPiece.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BoxCollider.h"
#include "shell/GameEvents.h"
#include "view/Factory.h"
#include "view/displays/BasePieceDisplay.h"
#include "view/sprites/SprLayer.h"

namespace zorvane {

void PackedPiece::onCreated() {
    constexpr int coverOrder = 500;
    coverLayers_.reserve(BlockCount());
    for (ICellLayer* block : display_->CellLayers()) {
        SprLayer& cover = factory_.GetSprLayer();
        cover.SetData(LayerType::Background, CellLayerMask::None, LayerTextureId::Cover,
                      CellLayerColor::WHITE);
        cover.Collider.SetEnabled(false);
        cover.SetOrder(coverOrder);
        // The cover takes over the block's render layer where the block is a sprite, so that its
        // order of 500 counts among the same sprites.
        if (auto* sprite = dynamic_cast<SprLayer*>(block)) cover.SetLayer(sprite->SprRender.Layer);
        // The analyser takes a failed cast for a null block; a display's layers are never null.
        block->AddChildLayer(cover);  // NOLINT(clang-analyzer-core.CallAndMessage)
        cover.Object().Local.Position = {0, 0};
        coverLayers_.push_back(&cover);
    }
    subscriptions_.Add(gameE_.OnAfterDestroyData, [this](const PieceDestroyData&) {
        if (unpackNextTurn_) unpack();
    });
}

void PackedPiece::RemoveRow(int /*row*/) {
    unpackNextTurn_ = true;
}

void PackedPiece::RemovePoint(Int2 /*point*/) {
    // The blocks stay; they come out once the clear is over.
    unpackNextTurn_ = true;
}

void PackedPiece::Shatter() {
    if (IsDestroyed()) return;
    ShatterAnim();
    unpack();
}

// Only a destroy in play releases the blocks; any other goes to the base class and creates no
// pieces.
void PackedPiece::Destroy(bool inGameDestroy) {
    if (inGameDestroy) return unpack();
    Piece::Destroy(false);
}

// Covers come off before the blocks are handed on, or the new pieces would carry them along. A
// piece already destroyed is left alone, so a raised flag cannot release its blocks twice.
void PackedPiece::unpack() {
    if (IsDestroyed()) return;
    for (SprLayer* cover : coverLayers_) {
        display_->RemoveChildLayer(*cover);
        factory_.ReturnLayer(*cover);
    }
    coverLayers_.clear();

    // A copy, so the loop keeps its length and order whatever creating the pieces does to the
    // display.
    const std::vector<ICellLayer*> blocks = display_->CellLayers();
    for (int block = 0; block < static_cast<int>(blocks.size()); ++block) {
        // The only node sits at (0, 0), so the anchor is the block's own cell: a block in (4, 7)
        // becomes a piece at (4, 7).
        PieceSetup single{.Mask = PieceMask::Teleport,
                          .Node = {{{.PosInPiece = {0, 0}}}, 1, 1},
                          .Position = CellOf(block),
                          .Color = CellLayerColor::WHITE,
                          .Layers = {blocks[block]}};
        single.Node.ReconstructConnect();
        Create<TeleportPiece>(single)->Activate();
    }
    // Its layers live on in the released pieces.
    CleanUp(true);
}

}  // namespace zorvane
