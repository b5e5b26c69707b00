/*
 * Clears full rows in two steps and breaks or removes pieces by colour or column.
 * CheckDestroyPiece only records in destroyData_ what is to go, and CallDestroyPiece later carries
 * that out row by row and raises the events. Blocks that outlive a clear are noted in survivors_,
 * which the next check consults so that the same row does not count again within the turn.
 */
#include <algorithm>
#include <utility>

#include "board/BoardManager.h"
#include "shell/GameEvents.h"

namespace zorvane {

std::uint64_t BoardManager::fullRows() const {
    std::uint64_t rows = 0;
    for (int y = 0; y < height_; ++y) {
        const bool isFull =
            std::ranges::none_of(std::span(cells_).subspan(y * width_, width_), &Cell::CanDropBasicLayer);
        if (isFull && !isClearedAlready(y)) rows |= LineBit(y);
    }
    return rows;
}

// An empty cell yields null, which is never among the survivors, so the answer is then false. One
// new block in the row, or a survivor that has moved to another row, is enough to make a full row
// count again.
bool BoardManager::isClearedAlready(int row) const {
    if (survivors_.empty()) return false;
    return std::ranges::all_of(std::span(cells_).subspan(row * width_, width_), [&](const Cell* cell) {
        const std::pair kept(row, static_cast<const ICellLayer*>(cell->GetCellLayer(LayerType::Normal)));
        return std::ranges::find(survivors_, kept) != survivors_.end();
    });
}

int BoardManager::CheckDestroyPiece() {
    std::uint64_t rows = fullRows();
    // Each pass asks only the pieces in rows new since the last one. If row 2 is full and a piece
    // there adds rows 3 and 4, the next pass asks the pieces in those two, and so on until a pass
    // adds nothing.
    for (std::uint64_t added = rows; added != 0;) {
        const std::uint64_t asking = std::exchange(added, 0);
        for (const Cell* cell : cells_) {
            Piece* piece = asking & LineBit(cell->Position.y) ? PieceAt(cell->Position) : nullptr;
            if (piece) piece->CheckDestroy(rows, added);
        }
    }

    destroyData_.Elements.clear();
    destroyData_.TotalBlocks = 0;
    destroyData_.RowFlag = rows;
    // One bit per column: a width of 8 gives 255. The width must be 1 to 64, as a shift by 64 or
    // more is undefined.
    destroyData_.ColumnFlag = ~std::uint64_t{0} >> (64 - width_);
    for (int y = 0; y < height_; ++y) {
        if (rows & LineBit(y)) destroyData_.Elements.push_back({PieceDestroyType::ROW, y, landingColumns(y)});
    }
    return static_cast<int>(destroyData_.Elements.size());
}

std::vector<int> BoardManager::landingColumns(int row) const {
    std::vector<int> columns;
    const Piece* last = nullptr;
    for (int x = 0; x < width_; ++x) {
        const Piece* piece = PieceAt({x, row});
        // Lists a piece where it begins: one on columns 1 and 2 beside another on column 3 gives 1
        // and 3. Pieces that did not just drop leave `last` alone.
        if (piece && piece->IsJustDrop && std::exchange(last, piece) != piece) columns.push_back(x);
    }
    return columns;
}

void BoardManager::CallDestroyPiece() {
    for (const PieceDestroyElement& element : destroyData_.Elements) {
        if (element.Type == PieceDestroyType::ROW) destroyRow(element);
        if (element.Type != PieceDestroyType::COLUMN) continue;
        for (int y = 0; y < height_; ++y) {
            (*this)[{element.Value1, y}].OnLayerBehaviorEvent(CellLayerBehaviorType::NormalBlockDestroy);
        }
    }
    gameE_.OnDestroyPiece.Raise(destroyData_);
}

void BoardManager::destroyRow(const PieceDestroyElement& row) {
    rowLayers_.clear();
    rowPieces_.clear();
    for (int x = 0; x < width_; ++x) {
        const ICellLayer* block =
            rowLayers_.emplace_back((*this)[{x, row.Value1}].GetCellLayer(LayerType::Normal));
        if (!block) continue;
        ++destroyData_.TotalBlocks;
        // A piece is entered once for each of its blocks in the row, so RemoveRow can get the same
        // row repeatedly. The raw pointers outlast a removal because RemovePieceFromList keeps the
        // piece until the late update.
        if (Piece* piece = block->GetPiece()) rowPieces_.push_back(piece);
    }
    // A gap makes this false, and a null first entry ends the test before its colour is read.
    const bool sameColor = std::ranges::all_of(rowLayers_, [this](const ICellLayer* block) {
        return block && block->ColorId == rowLayers_[0]->ColorId;
    });

    // Raised while the blocks are still in place, so listeners can look at them.
    gameE_.OnDestroyRow.Raise(row, rowLayers_, sameColor);
    for (Piece* piece : rowPieces_) piece->RemoveRow(row.Value1);
    for (int x = 0; x < width_; ++x) {
        const ICellLayer* block = (*this)[{x, row.Value1}].GetCellLayer(LayerType::Normal);
        if (block && block == rowLayers_[x] && block->GetPiece()) survivors_.emplace_back(row.Value1, block);
    }
}

void BoardManager::ShatterPiece(CellLayerColor colors) {
    // Runs over a copy, which also keeps the pieces alive, so that Shatter may change the list.
    for (const PiecePtr& piece : std::vector(pieces_)) {
        if (HasAny(piece->CellColor(), colors)) piece->Shatter();
    }
}

template <class Hit>
void BoardManager::hitColumns(std::uint64_t columns, Hit hit) {
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_ && (columns & LineBit(x)); ++y) {
            // Looked up afresh for each cell, so a hit sees what the earlier hits have left.
            if (Piece* piece = PieceAt({x, y})) hit(*piece);
        }
    }
    gameE_.OnShatterColumn.Raise(columns);
}

void BoardManager::ShatterColumn(std::uint64_t columns) {
    hitColumns(columns, [](Piece& piece) { piece.Shatter(); });
}

void BoardManager::DestroyColumn(std::uint64_t columns) {
    hitColumns(columns, [](Piece& piece) { piece.Destroy(true); });
}

}  // namespace zorvane
