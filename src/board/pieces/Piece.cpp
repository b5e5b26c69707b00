/*
 * Carries a piece from its entry on the board to its destruction, together with its display, its
 * subscriptions and its record in the save. The destroyed flag guards the rest: the display is
 * gone once a piece is cleaned up or retired, so methods such as ChangeColor and CreateSave test
 * the flag first. The serial number ties a settled piece to one save record, which is rewritten
 * each time it settles and erased when it is destroyed in play.
 */
#include "board/pieces/Piece.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/BoardManager.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/save/SaveGameManager.h"
#include "shell/tuning/PrefabReference.h"
#include "view/displays/WholePieceDisplay.h"

namespace zorvane {
namespace {

// Side combinations that are not listed, such as neighbours on all four sides, fall through to
// Spr1111 in GetTextureId.
constexpr std::pair<NodeSide, LayerTextureId> blockTextures[] = {
    {NodeSide::Side0111, LayerTextureId::Spr0111}, {NodeSide::Side1011, LayerTextureId::Spr1011},
    {NodeSide::Side0011, LayerTextureId::Spr0011}, {NodeSide::Side1101, LayerTextureId::Spr1101},
    {NodeSide::Side0101, LayerTextureId::Spr0101}, {NodeSide::Side1001, LayerTextureId::Spr1001},
    {NodeSide::Side1110, LayerTextureId::Spr1110}, {NodeSide::Side0110, LayerTextureId::Spr0110},
    {NodeSide::Side1010, LayerTextureId::Spr1010}, {NodeSide::Side0010, LayerTextureId::Spr0010},
    {NodeSide::Side1100, LayerTextureId::Spr1100}, {NodeSide::Side1000, LayerTextureId::Spr1000},
};

SavedBoard& savedBoard() {
    return Global::Instance->SaveGameMgr->SavedPack().SaveData;
}

}  // namespace

Piece::Piece(const PieceSetup& setup)
    : Status(setup.Status),
      node_(setup.Node),
      position_(setup.Position),
      mask_(setup.Mask),
      color_(setup.Color),
      serial_(boardMgr_.NextPieceSerial()),
      isHanging_(setup.IsHanging) {}

Piece::~Piece() = default;

// Kept out of the constructor because shared_from_this needs an owner and the virtual hooks need
// the finished kind. The colour is overridden before the display is made, so the display starts
// from the final one.
void Piece::enter(const PieceSetup& setup) {
    if (setup.AddToBoard) boardMgr_.AddPieceToList(shared_from_this());
    color_ = OverrideLayerColor(color_);
    display_ = BasePieceDisplay::SelectDisplay(*this, setup.Layers);
    display_->ChangeColor(color_, true);
    RefreshMaterial();
    if (isLockedAtTop()) display_->SetAlpha(0.5f);

    subscriptions_.Add(gameE_.OnAfterDestroyData, [this](const PieceDestroyData&) { IsJustDrop = false; });
    // The pointer is to a virtual method, so a kind's own override is what gets called.
    subscriptions_.Add(gameE_.OnDoneDropPieceTier1, this, &Piece::onDoneDropPieceTier1);
    onCreated();
}

// A cell that two pieces share holds two Normal layers, so a count above 1 under any block means
// an overlap. A destroyed piece passes, having no display left to ask.
bool Piece::IsValidPiece() const {
    return isDestroyed_ || std::ranges::none_of(display_->CellLayers(), [](const ICellLayer* layer) {
               return layer->ParentCell()->GetNumberOfLayerType(LayerType::Normal) > 1;
           });
}

WholePieceDisplay* Piece::WholeDisplay() const {
    // Casting a null display gives null, so this also answers null for a destroyed piece, and
    // AddForceDown needs no other test.
    return dynamic_cast<WholePieceDisplay*>(display_.get());
}

LayerTextureId Piece::GetTextureId(const PieceNodeConnect& block) const {
    if (Is(PieceMask::Clear)) {
        if (block.Side == NodeSide::Side1011) return LayerTextureId::ClearSpr1011;
        return block.Side == NodeSide::Side1010 ? LayerTextureId::ClearSpr1010 : LayerTextureId::ClearSpr1110;
    }
    for (const auto& [side, texture] : blockTextures) {
        if (block.Side == side) return texture;
    }
    return LayerTextureId::Spr1111;
}

void Piece::ChangeColor(CellLayerColor color, bool force) {
    if (isDestroyed_) return;
    display_->ChangeColor(color, force);
    color_ = color;
}

void Piece::UpdateTexture() {
    if (!isDestroyed_) display_->UpdateTexture();
}

void Piece::RefreshMaterial() {
    if (isDestroyed_) return;
    // Burning is tested first, so it wins when both flags are set.
    display_->ChangeMaterial(HasAny(Status, PieceStatus::Burning)    ? prefabRef_.FireLayerMat
                             : HasAny(Status, PieceStatus::Freezing) ? prefabRef_.FreezeLayerMat
                                                                     : prefabRef_.SprDefaultMat);
}

Piece& Piece::PlayDropAnim(float distance) {
    if (!isDestroyed_) display_->PlayDropAnim(distance);
    return *this;
}

void Piece::AddForceDown(Int2 cell, float strength) {
    if (WholePieceDisplay* whole = WholeDisplay()) whole->AddForceDown(cell, strength);
}

PieceSave Piece::record() const {
    // The corner of the blocks rather than the anchor, which a gum piece leaves behind as it sags.
    return {mask_, display_->Shape(), position_ + node_.Lowest(), color_};
}

void Piece::CreateSave() {
    if (isDestroyed_) return;
    std::vector<PieceSave>& records = savedBoard().Pieces;
    const auto own = std::ranges::find(records, serial_, &PieceSave::Keeper);
    PieceSave& kept = own == records.end() ? records.emplace_back() : *own;
    kept = record();
    // The fresh record carries no keeper and overwrites the old one whole, so the serial has to be
    // written after it.
    kept.Keeper = serial_;
}

void Piece::CreateHangingSave() {
    // Appends without a keeper, so a second call would add a second record.
    if (!isDestroyed_) savedBoard().HangingPieces.push_back(record());
}

void Piece::onDoneDropPieceTier1() {
    IsJustDrop = false;
    CreateSave();
    if (!display_->ReclaimPosition(position_))
        gameE_.OnDebugLog.Raise(fmt::format("Piece Position:({}, {})", position_.x, position_.y));
}

void Piece::Destroy(bool inGameDestroy) {
    if (isDestroyed_) return;
    // The layers are cleaned while the display still exists; CleanUp ends by releasing it.
    display_->CleanCellLayer();
    CleanUp(inGameDestroy);
}

void Piece::Retire() {
    isDestroyed_ = true;
    subscriptions_.Clear();
    display_.reset();
}

void Piece::CleanUp(bool inGameDestroy) {
    // Set before anything else, so that a nested Destroy returns at once and does not clean up
    // twice.
    isDestroyed_ = true;
    isSelected_ = false;
    boardMgr_.RemovePieceFromList(*this);
    subscriptions_.Clear();
    if (inGameDestroy) {
        std::erase_if(savedBoard().Pieces,
                      [this](const PieceSave& saved) { return saved.Keeper == serial_; });
    }
    display_->CleanUp();
    display_.reset();
}

}  // namespace zorvane
