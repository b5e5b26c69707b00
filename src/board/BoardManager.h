#pragma once

#include <span>
#include <vector>

#include "board/PieceDestroyData.h"
#include "board/cells/Cell.h"
#include "board/pieces/Piece.h"
#include "board/pieces/PushThrough.h"

namespace zorvane {

struct SavedBoard;

/// The board: a grid of cells, with row 0 at the bottom, and the pieces on it. It changes at once; the turn
/// decides when, and the displays catch up.
class BoardManager {
public:
    BoardManager() = default;
    BoardManager(const BoardManager&) = delete;
    BoardManager& operator=(const BoardManager&) = delete;
    /// Whoever still holds a piece afterwards holds an inert one.
    ~BoardManager();

    void Init();

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsInBoard(Int2 p) const { return p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_; }
    Cell& operator[](Int2 p) const { return *cells_[p.x + p.y * width_]; }
    const std::vector<Cell*>& Cells() const { return cells_; }
    /// Null for an empty cell, and outside the board.
    Piece* PieceAt(Int2 p) const;
    /// Oldest first, hanging pieces included.
    const std::vector<PiecePtr>& Pieces() const { return pieces_; }
    PushThrough& Pushes() { return pushes_; }

    void AddPieceToList(PiecePtr piece) { pieces_.push_back(std::move(piece)); }
    void RemovePieceFromList(Piece& piece);
    int NextPieceSerial() { return ++lastSerial_; }

    // Setting up.
    void StartBoard(int width, int height);
    /// With `isClearSave` the caller sees to the saved board; without, the pieces leave it as they go.
    void ResetBoard(bool isClearSave);
    /// Rebuilds a saved board. A record that makes no sense is logged and dropped from it.
    void LoadSave(const PieceCollection& collection, SavedBoard& saved);
    void LoadPreset(const PieceCollection& collection, std::span<const PieceSave> records);
    void HideBoard();
    void ShowBoard();
    void ClearAllNormal();

    // Gravity. The passes repeat until nothing moves; each answers with the number of drops.
    int DropPieces();
    int DropUp();
    /// Turns every piece half a circle about the board's middle.
    void FakeFlip();
    /// Measures the stack into the blackboard's `HighestPiecesPos`.
    void CalculateAfterDropped();

    // Clearing, in two steps so that effects can play between them.
    /// Finds the full rows, and those that rockets add. Answers with their number.
    int CheckDestroyPiece();
    void CallDestroyPiece();
    PieceDestroyData& DestroyData() { return destroyData_; }

    /// Breaks the pieces of these colours into single blocks.
    void ShatterPiece(CellLayerColor colors);
    void ShatterColumn(std::uint64_t columns);
    void DestroyColumn(std::uint64_t columns);

private:
    PiecePtr restore(const PieceCollection& collection, const PieceSave& record, bool isHanging);
    int repeatPasses(bool (Piece::*move)());
    bool rowHasBlock(int row) const;
    std::uint64_t fullRows() const;
    /// True when the row holds nothing but what was left of it when it was last cleared.
    bool isClearedAlready(int row) const;
    std::vector<int> landingColumns(int row) const;
    void destroyRow(const PieceDestroyElement& row);
    template <class Hit>
    void hitColumns(std::uint64_t columns, Hit hit);

    GameEvents& gameE_ = *Global::Instance->GameE;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;

    int width_ = -1;
    int height_ = -1;
    std::vector<Cell*> cells_;
    std::vector<PiecePtr> pieces_;
    std::vector<PiecePtr> removedThisFrame_;
    int lastSerial_ = 0;
    PushThrough pushes_{*this};
    PieceDestroyData destroyData_;
    std::vector<ICellLayer*> rowLayers_;
    std::vector<Piece*> rowPieces_;
    /// Blocks that outlived the clear of their row in this turn, each with that row. A kind that survives a
    /// clear would otherwise have the same row cleared again and again.
    std::vector<std::pair<int, const ICellLayer*>> survivors_;
    Subscription lateUpdate_;
    Subscription turnEnd_;
};

}  // namespace zorvane
