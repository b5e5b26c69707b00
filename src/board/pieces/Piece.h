#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "board/pieces/PieceMask.h"
#include "board/pieces/PieceNode.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "shell/Global.h"

namespace zorvane {

class BasePieceDisplay;
class ICellLayer;
class Piece;
class PieceCollection;
class WholePieceDisplay;
struct PieceData;
struct PieceSave;

using PiecePtr = std::shared_ptr<Piece>;

enum class PieceStatus { None = 1, Freezing = 2, Burning = 4 };

template <>
inline constexpr bool IsFlags<PieceStatus> = true;

/// Everything a piece is born with.
struct PieceSetup {
    PieceMask Mask = PieceMask::Normal;
    PieceMask PackedMask = PieceMask::Normal;
    PieceNode Node;
    Int2 Position{0, 0};
    CellLayerColor Color = CellLayerColor::COLOR1;
    bool IsHanging = false;
    bool AddToBoard = true;
    PieceStatus Status = PieceStatus::None;
    /// Layers that already lie on the board, one a block, for the piece to take over.
    std::vector<ICellLayer*> Layers;

    static PieceSetup From(const PieceData& data, Int2 position, CellLayerColor color, bool isHanging = false,
                           bool addToBoard = true);
};

/// A piece on the board, and the base of the special kinds. Its blocks lie in the board's cells; its display
/// follows them.
///
/// Once destroyed it is inert and has no display. It stays valid to the end of that frame, and for as long as
/// anything shares it.
class Piece : public Tracked, public std::enable_shared_from_this<Piece> {
public:
    /// Builds the kind that the mask names exactly; any other mask gives a plain piece.
    static PiecePtr SpawnPiece(const PieceSetup& setup);
    static PiecePtr SpawnPiece(const PieceData& data, Int2 position, CellLayerColor color,
                               bool isHanging = false, bool addToBoard = true);

    template <class Kind>
    static std::shared_ptr<Kind> Create(const PieceSetup& setup) {
        auto piece = std::make_shared<Kind>(setup);
        piece->enter(setup);
        return piece;
    }

    /// For `Create` alone, which goes on to put the piece on the board.
    explicit Piece(const PieceSetup& setup);
    virtual ~Piece();

    /// With the single blocks that it broke into.
    Event<std::span<const PiecePtr>> OnShatter;
    PieceStatus Status;
    /// Its place in the board's list at the last hint search.
    int Index = 0;
    /// For the kind's own use.
    int Extras = 0;
    bool IgnoreInput = false;
    /// It fell since the last rows were cleared.
    bool IsJustDrop = false;

    PieceMask Mask() const { return mask_; }
    bool Is(PieceMask kind) const { return HasAny(mask_, kind); }
    CellLayerColor CellColor() const { return color_; }
    const PieceNode& Node() const { return node_; }
    int BlockCount() const { return node_.Count(); }
    int Width() const { return node_.Width; }
    int Height() const { return node_.Height; }
    /// The anchor. During a drag it stays at the start, and the blocks are at `MovingPosition`.
    Int2 Position() const { return position_; }
    Int2 MovingPosition() const { return position_ + Int2(dragOffset_, 0); }
    Int2 CellOf(int block) const { return MovingPosition() + node_.NodeConnects[block].PosInPiece; }
    bool IsHanging() const { return isHanging_; }
    bool IsDestroyed() const { return isDestroyed_; }
    /// False when it overlaps another piece.
    bool IsValidPiece() const;

    // Looks.
    BasePieceDisplay* Display() const { return display_.get(); }
    /// Null when it is drawn block by block.
    WholePieceDisplay* WholeDisplay() const;
    virtual LayerTextureId GetTextureId(const PieceNodeConnect& block) const;
    void ChangeColor(CellLayerColor color, bool force);
    void UpdateTexture();
    void RefreshMaterial();
    Piece& PlayDropAnim(float distance);
    /// Something landed on `cell`, which is one of its own.
    void AddForceDown(Int2 cell, float strength);

    // The finger, in screen pixels.
    virtual void MouseDown(Float2 touch);
    virtual void MouseDrag(Float2 touch);
    /// True when that made a move.
    virtual bool MouseUp(Float2 touch);
    /// Lets go of a drag as if it had never begun.
    void CancelDrag();
    virtual bool CanMove();
    /// Moves for good, pushed by a piece that is being dragged.
    void Shove(int columns);

    // Gravity. Each goes the whole way, and is true when the piece moved.
    virtual bool Drop();
    bool DropUp();
    /// Turns half a circle about the board's middle.
    void Flip();

    // Being cleared and broken.
    /// May add rows to a clear that reaches it; a row that is new goes into both masks.
    virtual void CheckDestroy(std::uint64_t& /*rowCheck*/, std::uint64_t& /*nextClearPieceCheck*/) {}
    /// The blocks outside the row, or the cell, live on as single pieces.
    virtual void RemoveRow(int row);
    virtual void RemovePoint(Int2 point);
    virtual void Shatter();
    /// Outside play, the piece keeps its record in the save.
    virtual void Destroy(bool inGameDestroy);

    // The save file.
    /// Writes its record among the settled pieces.
    void CreateSave();
    void CreateHangingSave();
    virtual void OnSpawnFromSave() {}
    /// The game is closing: the piece lets go of its display and its subscriptions and touches nothing else.
    void Retire();

protected:
    /// The piece is on the board and has its display.
    virtual void onCreated() {}
    virtual CellLayerColor OverrideLayerColor(CellLayerColor color) const { return color; }
    /// A block has moved within the piece.
    virtual void onReshaped() { UpdateTexture(); }
    virtual void onDoneDropPieceTier1();

    /// True when the kind has dealt with the removal itself.
    virtual bool PreRemovePoint(Int2 /*point*/) { return false; }
    virtual void AfterRemovePoint(Int2 /*point*/) {}
    virtual CellLayerColor GetShatterColor(int /*block*/) const { return color_; }
    virtual void ShatterAnim();
    virtual void CleanUp(bool inGameDestroy);
    /// Replaces the piece with one `single` for each block, and answers with them. Nothing for a lone block.
    std::vector<PiecePtr> breakInto(const PieceData& single);

    /// Free cells under `cell`; -1 when the next block down is its own.
    int castBlockBelow(Int2 cell) const { return castBlock(cell, -1); }
    /// Moves one block within the piece, leaving its picture behind.
    void moveBlockAnim(int block, Int2 posInPiece);
    bool refusesTouch() const;
    void grab(Float2 touch);
    int offsetOf(Float2 touch) const;

    BoardManager& boardMgr_ = *Global::Instance->BoardMgr;
    GameEvents& gameE_ = *Global::Instance->GameE;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
    const PrefabReference& prefabRef_ = *Global::Instance->PrefabRef;
    const FXConfig& fxConfig_ = *Global::Instance->GFXConfig;
    Factory& factory_ = *Global::Instance->Factory;

    /// They end when the piece is destroyed.
    Subscriptions subscriptions_;
    PieceNode node_;
    Int2 position_;
    std::unique_ptr<BasePieceDisplay> display_;
    bool isSelected_ = false;

private:
    void enter(const PieceSetup& setup);
    PieceSave record() const;

    bool isLockedAtTop() const;
    bool checkMovePossible(int offset) const;
    void slideTo(int offset);
    void shiftLayers(int columns);
    void endDragAtStart();

    int castBlock(Int2 cell, int step) const;
    int travel(int step);
    template <class IsRemoved>
    void removeBlocks(Int2 point, IsRemoved isRemoved);

    PieceMask mask_;
    CellLayerColor color_;
    int serial_;
    float touchDownX_ = 0;
    int dragOffset_ = 0;
    bool isHanging_;
    bool isDestroyed_ = false;
};

}  // namespace zorvane
