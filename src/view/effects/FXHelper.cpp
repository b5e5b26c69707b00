/*
 * Subscribes to the game's events and answers them with beams, bursts, the move highlight and the
 * danger warning. Beams are taken from the factory for each line, while the highlight, warning and
 * explosion are shared objects from the prefab references. The highlight appears when a piece is
 * selected or moved and is hidden by several later events, so hiding it twice must do no harm.
 * Init must run before any of this happens, and Dispose ends it.
 */
#include "view/effects/FXHelper.h"

#include "board/BoardManager.h"
#include "services/helpers/Helper.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Factory.h"
#include "view/effects/LightStraightFX.h"
#include "view/effects/MoveHighlightFX.h"
#include "view/effects/PieceExplodeFX.h"
#include "view/effects/ShatterColorAppearFX.h"
#include "view/effects/WarningFX.h"

namespace zorvane {

void FXHelper::Init() {
    subscriptions_.Add(gameE_.OnPreDestroyPiece, this, &FXHelper::onPreDestroyPiece);
    subscriptions_.Add(gameE_.OnShatterColumn, this, &FXHelper::onShatterColumn);
    subscriptions_.Add(gameE_.OnDoneDropPiece, this, &FXHelper::onDoneDropPiece);
    subscriptions_.Add(gameE_.OnLevelStart, this, &FXHelper::hideWarning);
    subscriptions_.Add(gameE_.OnPieceSelected, this, &FXHelper::showHighlight);
    subscriptions_.Add(gameE_.OnPieceMoved, this, &FXHelper::showHighlight);
    subscriptions_.Add(gameE_.OnPieceDropped, [this](Piece&, int order) {
        // The drop event carries an order number, and the highlight goes away just for order 3.
        if (order == 3) hideHighlight();
    });
    subscriptions_.Add(gameE_.OnPieceReturned, [this](Piece&) { hideHighlight(); });
    subscriptions_.Add(gameE_.OnDestroyRow, this, &FXHelper::onDestroyRow);
    subscriptions_.Add(gameE_.OnChangeGameState, [this](GameState) { hideWarning(); });
    subscriptions_.Add(gameE_.OnLevelEnd, this, &FXHelper::hideHighlight);
    subscriptions_.Add(gameE_.OnSpawnNextPieces, [this](std::span<const PiecePtr>) { hideHighlight(); });
}

void FXHelper::onPreDestroyPiece(const PieceDestroyData& data, float delay) {
    // A copy: by the time the wait is over, the board may be on to its next clear.
    Game::Instance->StartRoutine(Korvel::Helper::DelayFunc(delay, [this, elements = data.Elements] {
        const auto width = static_cast<float>(boardMgr_.Width());
        for (const PieceDestroyElement& element : elements) {
            if (element.Type != PieceDestroyType::ROW) continue;
            LightStraightFX& beam = factory_.GetLightStraightFX();
            // The beam is centred on its row: on a board 8 wide, row 2 puts it at (4, 2.5).
            beam.Object().SetPosition({width / 2, static_cast<float>(element.Value1) + 0.5f});
            beam.PlayAnim(CellLayerColor::COLOR1, width);
        }
    }));
}

void FXHelper::onDestroyRow(const PieceDestroyElement& row, std::span<ICellLayer* const> layers,
                            bool isSameColor) {
    // A row of one colour gets a single effect for the whole row in place of a burst for each
    // block.
    if (isSameColor) return factory_.GetShatterColorAppearFX().PlayAnim(row, layers);
    for (int column = 0; column < std::ssize(layers); ++column) {
        // Empty cells are null and give no burst. The half added moves the burst from the cell's
        // corner to its centre, so column 3 of row 2 bursts at (3.5, 2.5).
        if (const ICellLayer* block = layers[column])
            prefabRef_.PieceExplodeFX->Emit(Float2(column, row.Value1) + 0.5f, block->ColorId);
    }
}

void FXHelper::onShatterColumn(std::uint64_t columns) {
    const auto height = static_cast<float>(boardMgr_.Height());
    for (int column = 0; column < boardMgr_.Width(); ++column) {
        // Each set bit names a column: bits 0 and 2 give beams in columns 0 and 2.
        if (!(columns & LineBit(column))) continue;
        LightStraightFX& beam = factory_.GetLightStraightFX();
        // The quarter turn stands the beam upright, which is why its length is the board's height.
        beam.Object().Local.Rotation = 90;
        beam.Object().SetPosition({static_cast<float>(column) + 0.5f, height / 2});
        beam.PlayAnim(CellLayerColor::WHITE, height);
    }
}

void FXHelper::onDoneDropPiece(int order) {
    if (order != 4) return;
    hideHighlight();
    // With a height of 10, a highest position of 7 leaves 3 rows and is danger, while 6 leaves 4
    // and is not. The flag is worked out anew each time, so the warning also goes off once the
    // stack is lower.
    playStats_.IsInDanger = boardMgr_.Height() - playStats_.HighestPiecesPos <= RedWarningRange;
    prefabRef_.WarningFX->SetActive(playStats_.IsInDanger);
}

void FXHelper::showHighlight(const Piece& piece) {
    MoveHighlightFX& highlight = *prefabRef_.MoveHighlightFX;
    // The highlight is centred under the piece's width: a piece 3 wide at x 2 puts it at 3.5. Its
    // height is left alone.
    highlight.Object().Local.Position.x =
        static_cast<float>(piece.MovingPosition().x) + static_cast<float>(piece.Width()) / 2;
    highlight.Show(piece.Width(), piece.CellColor());
}

void FXHelper::hideHighlight() {
    prefabRef_.MoveHighlightFX->SetActive(false);
}

void FXHelper::hideWarning() {
    prefabRef_.WarningFX->SetActive(false);
}

}  // namespace zorvane
