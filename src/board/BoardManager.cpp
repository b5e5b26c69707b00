/*
 * Keeps the grid and the list of pieces on it, from setting up a board and restoring a saved one
 * to gravity and measuring the stack. Cells come from a pool and are reused between boards. The
 * blocks in the cells answer which piece is where, while pieces_ holds the pieces themselves. Init
 * must run before play, because its subscriptions empty the lists that last for only a frame or a
 * turn.
 */
#include "board/BoardManager.h"

#include <algorithm>
#include <utility>

#include "board/pieces/PieceDataHelper.h"
#include "board/supply/PieceCollection.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/hints/GuideManager.h"
#include "shell/save/PlayerSaveData.h"
#include "view/Factory.h"

namespace zorvane {

BoardManager::~BoardManager() {
    for (const PiecePtr& piece : pieces_) piece->Retire();
}

void BoardManager::Init() {
    pieces_.reserve(128);
    removedThisFrame_.reserve(128);
    lateUpdate_ = gameE_.OnLateUpdate.Subscribe([this] { removedThisFrame_.clear(); });
    turnEnd_ = gameE_.OnDoneDropPieceTier1.Subscribe([this] { survivors_.clear(); });
}

Piece* BoardManager::PieceAt(Int2 p) const {
    const ICellLayer* block = IsInBoard(p) ? (*this)[p].GetCellLayer(LayerType::Normal) : nullptr;
    return block ? block->GetPiece() : nullptr;
}

void BoardManager::RemovePieceFromList(Piece& piece) {
    // The piece is parked before it is erased, so its last owner cannot vanish while callers up
    // the stack still use it. It is let go at the next late update. The guide is told afterwards
    // and finds the list already without it.
    std::erase(pieces_, removedThisFrame_.emplace_back(piece.shared_from_this()));
    Global::Instance->GuideMgr->OnBoardChange();
}

void BoardManager::StartBoard(int width, int height) {
    // Emptied first, so that no cell goes back to its pool with blocks in it.
    ResetBoard(false);
    if (width == width_ && height == height_) return;

    width_ = width;
    height_ = height;
    Factory& factory = *Global::Instance->Factory;
    while (std::ssize(cells_) < width * height) cells_.push_back(&factory.GetCell());
    for (; std::ssize(cells_) > width * height; cells_.pop_back()) factory.ReturnCell(*cells_.back());
    // Every cell is placed again, kept ones included, because the width decides what an index
    // means: index 10 is column 2 of row 1 at width 8, but column 1 at width 9.
    for (int i = 0; i < std::ssize(cells_); ++i) {
        cells_[i]->Position = {i % width, i / width};
        cells_[i]->Object().SetPosition(Float2(cells_[i]->Position) + Cell::PivotImage);
    }
}

// Always takes the front piece, since destroying one changes the list. The loop ends only because
// Destroy takes the piece off pieces_.
void BoardManager::ResetBoard(bool isClearSave) {
    while (!pieces_.empty()) pieces_.front()->Destroy(!isClearSave);
    survivors_.clear();
    for (Cell* cell : cells_) cell->Reset();
    pushes_.Commit();
    Global::Instance->GuideMgr->SetBoard(width_, height_);
}

void BoardManager::LoadSave(const PieceCollection& collection, SavedBoard& saved) {
    // Leaves nothing but the score in the save and works from the old records. Each piece that can
    // be restored then writes itself back, which is how unusable records disappear. Pieces on the
    // board come before hanging ones, so in an overlap the hanging one is dropped.
    const SavedBoard stored = std::exchange(saved, {saved.BoardScore});
    playStats_.HangingPieces.clear();
    for (const PieceSave& record : stored.Pieces) {
        if (const PiecePtr piece = restore(collection, record, false)) piece->CreateSave();
    }
    for (const PieceSave& record : stored.HangingPieces) {
        if (const PiecePtr piece = restore(collection, record, true)) {
            piece->CreateHangingSave();
            playStats_.HangingPieces.push_back(piece);
        }
    }
}

// Unlike LoadSave, this does not have the pieces write themselves to the saved board.
void BoardManager::LoadPreset(const PieceCollection& collection, std::span<const PieceSave> records) {
    playStats_.HangingPieces.clear();
    for (const PieceSave& record : records) restore(collection, record, false);
}

PiecePtr BoardManager::restore(const PieceCollection& collection, const PieceSave& record, bool isHanging) {
    const PieceData* data = collection.GetData(record.Mask, record.Shape);
    if (!data) {
        Log::Warning("Cant find piece :{}:{}", NameOf(record.Mask), NameOf(record.Shape));
        return nullptr;
    }
    const PieceSetup setup = PieceSetup::From(*data, record.Position, record.Color, isHanging);
    // Checked before anything is spawned, so a refused record leaves nothing to undo. On a board 8
    // wide, a record at column 7 with a second block to its right fails, as that block would be in
    // column 8.
    const auto isFree = [&](const PieceNodeConnect& block) {
        const Int2 cell = record.Position + block.PosInPiece;
        return IsInBoard(cell) && !PieceAt(cell);
    };
    if (!IsInBoard(record.Position) || !std::ranges::all_of(setup.Node.NodeConnects, isFree)) {
        Log::Warning("The saved {} at {}, {} is outside the board or on top of another piece",
                     NameOf(record.Shape), record.Position.x, record.Position.y);
        return nullptr;
    }
    PiecePtr piece = Piece::SpawnPiece(setup);
    piece->OnSpawnFromSave();
    return piece;
}

void BoardManager::HideBoard() {
    for (Cell* cell : cells_) cell->Hide();
}

void BoardManager::ShowBoard() {
    for (Cell* cell : cells_) cell->Show();
}

void BoardManager::ClearAllNormal() {
    for (Cell* cell : cells_) cell->RemoveLayer(LayerType::Normal, false);
}

int BoardManager::repeatPasses(bool (Piece::*move)()) {
    int drops = 0;
    // One pass is not enough, as a piece may rest on another that comes later in the list and has
    // yet to fall. Starting at -1 forces a first pass. With 3 drops, then 1, then none, the third
    // pass ends the loop and the answer is 4. The moves must not add or remove pieces.
    for (int before = -1; drops != before;) {
        before = drops;
        for (const PiecePtr& piece : pieces_) drops += ((*piece).*move)() ? 1 : 0;
    }
    return drops;
}

int BoardManager::DropPieces() {
    return repeatPasses(&Piece::Drop);
}

int BoardManager::DropUp() {
    return repeatPasses(&Piece::DropUp);
}

void BoardManager::FakeFlip() {
    for (const PiecePtr& piece : pieces_) piece->Flip();
}

// A row outside the board counts as empty, which is what stops the climb in CalculateAfterDropped
// at the top.
bool BoardManager::rowHasBlock(int row) const {
    for (int x = 0; x < width_; ++x) {
        if (PieceAt({x, row})) return true;
    }
    return false;
}

void BoardManager::CalculateAfterDropped() {
    // Below the middle this is the number of rows; from the middle up, the top row's own number.
    constexpr int middle = 8;
    // Searches outward from the middle and stops at the first change, so hanging pieces above a
    // gap do not count. Blocks in rows 0 to 4 give 5; rows 0 to 7 and rows 0 to 8 both give 8;
    // rows 0 to 9 give 9.
    int height = middle;
    if (rowHasBlock(middle)) {
        while (rowHasBlock(height + 1)) ++height;
    } else {
        while (height > 0 && !rowHasBlock(height - 1)) --height;
    }
    playStats_.HighestPiecesPos = height;
}

}  // namespace zorvane
