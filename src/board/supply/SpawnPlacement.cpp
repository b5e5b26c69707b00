/*
 * Places drawn pieces on a scratch grid the size of the board, then spawns and saves each one
 * where it was marked. Starters drop from a cursor that moves right and, when a row fails, up.
 * Hanging pieces are pushed to the top from many columns, and one result is picked at random. Both
 * ways reset the grid first and mark each placed piece, so that later ones keep clear of it.
 */
#include "board/supply/SpawnPlacement.h"

#include "board/BoardManager.h"
#include "board/pieces/PieceData.h"
#include "engine/base/Random.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/Config.h"

namespace zorvane {

namespace {

constexpr int MaxStarterGap = 2;
constexpr int MaxLowering = 5;

}  // namespace

void SpawnPlacement::resetGrid() {
    const BoardManager& board = *Global::Instance->BoardMgr;
    grid_.Reset(board.Width(), board.Height());
}

void SpawnPlacement::LayOutStarters(std::span<const SpawnPieceData> pieces) {
    resetGrid();
    int widthToCome = 0;
    for (const SpawnPieceData& piece : pieces) widthToCome += piece.Data->Width();

    Int2 cursor{chance_.Range(0, MaxStarterGap + 1), 0};
    for (const auto& [data, color] : pieces) {
        if (const std::optional<Int2> place = findStarterPlace(*data, widthToCome, cursor)) {
            grid_.Mark(*data, *place);
            cursor.x = place->x + data->Width() + chance_.Range(0, MaxStarterGap + 1);
            Piece::SpawnPiece(*data, *place, color)->CreateSave();
        }
        widthToCome -= data->Width();
    }
}

// On success the cursor keeps the row that was tried, not the lower one the piece dropped to. On
// failure it stays as it was for the next piece.
std::optional<Int2> SpawnPlacement::findStarterPlace(const PieceData& data, int widthToCome, Int2& cursor) {
    for (Int2 trial = cursor; trial.y < grid_.Height();
         trial = {chance_.Range(0, MaxStarterGap + 1), trial.y + 1}) {
        if (const std::optional<Int2> place = tryStarterRow(data, widthToCome, trial)) {
            cursor = trial;
            return place;
        }
    }
    return std::nullopt;
}

std::optional<Int2> SpawnPlacement::tryStarterRow(const PieceData& data, int widthToCome, Int2 cursor) {
    const int room = grid_.Width() - cursor.x;
    Int2 place = cursor;
    if (widthToCome <= room) {
        // Keeps enough columns for this piece and those after it: with a width of 10, the cursor
        // at 2 and 6 cells to come, 10 - 6 = 4 is the last column that leaves room for all.
        place.x = chance_.Range(cursor.x, grid_.Width() - widthToCome + 1);
    } else if (room <= data.Width()) {
        return std::nullopt;
    }

    for (; !grid_.Fits(data, place); ++place.x) {
        if (place.x >= grid_.Width() - data.Width()) return std::nullopt;
    }
    while (grid_.Fits(data, place - Int2(0, 1))) --place.y;
    if (grid_.FullestRowWith(data, place) >= grid_.Width()) return std::nullopt;
    return place;
}

void SpawnPlacement::Hang(std::span<const SpawnPieceData> pieces) {
    std::vector<PiecePtr>& hanging = Global::Instance->PlayStats->HangingPieces;
    resetGrid();
    for (const PiecePtr& hammer : hanging) grid_.Mark(hammer->Position());

    const bool mirrored = chance_.Range(0, 2) == 1;
    // Kept for the whole batch: once a piece has had to start lower, the next ones start there
    // too.
    int lowering = 0;
    for (const auto& [data, color] : pieces) {
        findHangingPlaces(*data, lowering, mirrored);
        while (places_.empty() && lowering < MaxLowering) findHangingPlaces(*data, ++lowering, mirrored);
        if (places_.empty()) continue;

        const Int2 place = chance_.Pick(places_);
        grid_.Mark(*data, place);
        hanging.emplace_back(Piece::SpawnPiece(*data, place, color, true))->CreateHangingSave();
    }
}

void SpawnPlacement::findHangingPlaces(const PieceData& data, int lowering, bool mirrored) {
    const int rowLimit = grid_.Width() - Global::Instance->GConfig->BufferSlot;
    places_.clear();
    for (int column = 0; column < grid_.Width(); ++column) {
        // Lowering sets only where the search starts, as the piece then rises until it is stopped.
        // In a grid 20 high, a piece 2 high starts at row 18, or at 15 when lowered by 3.
        Int2 place{mirrored ? grid_.Width() - data.Width() - column : column,
                   grid_.Height() - lowering - data.Height()};
        if (!grid_.Fits(data, place)) continue;
        while (grid_.Fits(data, place + Int2(0, 1))) ++place.y;
        if (grid_.FullestRowWith(data, place) <= rowLimit) places_.push_back(place);
    }
}

}  // namespace zorvane
