/*
 * Places earned hammers in rows from the top down and keeps them off the board until delivery.
 * `booked_` is one list for all rows, so the row, its start and its free columns all follow from
 * the count and the sorted order.
 */
#include "board/supply/HammerBookings.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "engine/base/Random.h"
#include "shell/SinglePlayStatistics.h"

namespace zorvane {

namespace {

int columnOf(const PiecePtr& hammer) {
    return hammer->Position().x;
}

int freeColumn(std::span<const PiecePtr> row, int wanted) {
    const auto isTaken = [row](int column) { return std::ranges::binary_search(row, column, {}, columnOf); };
    if (!isTaken(wanted)) return wanted;
    // The wanted column was taken, so the row isn't empty. Columns left of its first hammer are
    // free; if there are none, the search below finds the first gap, as 2 in a row holding 0, 1
    // and 3.
    if (columnOf(row.front()) > 0) return Global::Instance->Chance->Range(0, columnOf(row.front()));
    int column = 0;
    while (isTaken(column)) ++column;
    return column;
}

}  // namespace

PiecePtr HammerBookings::Book(const PieceData& hammer, CellLayerColor color, int column) {
    // One cell of each row stays free, or the hammers would clear themselves.
    const BoardManager& board = *Global::Instance->BoardMgr;
    // On a board 8 wide, 9 booked hammers give 9 / 7 = layer 1, whose row starts 2 from the end.
    const int perRow = board.Width() - 1;
    const int layer = Count() / perRow;
    const auto rowStart = booked_.end() - Count() % perRow;

    column = freeColumn({rowStart, booked_.end()}, column);
    PiecePtr piece = Piece::SpawnPiece(hammer, {column, board.Height() - 1 - layer}, color, true, false);
    piece->Extras = 1;
    // Inserted in column order, which the binary search in `freeColumn` relies on.
    booked_.insert(std::ranges::upper_bound(rowStart, booked_.end(), column, {}, columnOf), piece);
    return piece;
}

void HammerBookings::Deliver() {
    for (const PiecePtr& hammer : booked_) {
        if (hammer->IsDestroyed()) continue;
        hammer->Extras = 0;
        Global::Instance->PlayStats->HangingPieces.push_back(hammer);
        Global::Instance->BoardMgr->AddPieceToList(hammer);
        hammer->CreateHangingSave();
    }
    booked_.clear();
}

void HammerBookings::Discard() {
    for (const PiecePtr& hammer : booked_) hammer->Destroy(false);
    booked_.clear();
}

}  // namespace zorvane
