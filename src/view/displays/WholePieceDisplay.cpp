/*
 * Keeps one pooled soft sprite and a ghost in step with a piece. A drag moves the sprite through
 * Move. In a turn, Drop starts the trail, DropAllSprite tweens the sprite to the piece's position,
 * land pushes on the pieces below, and OnDoneDrop snaps everything into place. The display puts
 * itself as a plain pointer into two GameEvents lists, so it must leave them before it dies. After
 * CleanUp the sprites are no longer its own, which is what isReady checks.
 */
#include "view/displays/WholePieceDisplay.h"

#include "board/BoardManager.h"
#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/render/TrailRenderer.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "view/Factory.h"
#include "view/Layers.h"
#include "view/effects/FXConfig.h"
#include "view/themes/ThemeData.h"

namespace zorvane {

WholePieceDisplay::WholePieceDisplay(Piece& piece, std::span<ICellLayer* const> layers)
    : BasePieceDisplay(piece, layers, PieceDisplayType::Whole),
      sprDisplay_(Global::Instance->Factory->GetSpriteSoftDisplay()) {
    sprDisplay_.SetLayer(SortingLayers::Block);
    sprDisplay_.Object().SetPosition(piece.Position());
    ghost_.Settle(piece.Position());
    RefreshSprDisplay();

    gameE_.OnDropAllSpriteCall.push_back(this);
    gameE_.OnDoneWholePieceCall.push_back(this);
    themeChange_ = gameE_.OnThemeChange.Subscribe([this](const ThemeData&) { RefreshSprDisplay(); });
}

WholePieceDisplay::~WholePieceDisplay() {
    // CleanUp has already left the lists; this covers a display destroyed without it.
    if (!isCleanUp_) leaveTurnLists();
}

void WholePieceDisplay::CleanUp() {
    if (isCleanUp_) return Log::Warning("Double Clean Up");
    // Sets isCleanUp_ first, so that isReady refuses from here on. The cell layers stay, for
    // CleanCellLayer to remove.
    BasePieceDisplay::CleanUp();
    Global::Instance->Factory->ReturnSpriteDisplay(sprDisplay_);
    ghost_.Release();
    leaveTurnLists();
    themeChange_.Reset();
}

void WholePieceDisplay::leaveTurnLists() {
    std::erase(gameE_.OnDropAllSpriteCall, this);
    std::erase(gameE_.OnDoneWholePieceCall, this);
}

bool WholePieceDisplay::isReady(std::string_view complaint) const {
    // After the clean-up its sprites belong to the pool, or to another piece.
    if (isCleanUp_) gameE_.OnDebugLog.Raise(complaint);
    return !isCleanUp_;
}

void WholePieceDisplay::RefreshSprDisplay() {
    if (!isReady("Refresh sprite display null")) return;
    const ThemeData& theme = *Global::Instance->PlayStats->SelectedThemeData;
    const PieceShape shape = Shape();
    const Sprite* sprite = theme.GetSprite(piece_.Mask(), shape, piece_.CellColor());

    sprDisplay_.SetTexture(sprite);
    sprDisplay_.ApplySkinning(shape);
    // A child that is itself a soft display gets the plain picture of the same shape and colour.
    // For another kind, or none, the cast gives null.
    if (auto* bar = dynamic_cast<SpriteSoftDisplay*>(sprDisplay_.ChildDisplay())) {
        bar->SetTexture(theme.GetSprite(PieceMask::Normal, shape, piece_.CellColor()));
        bar->ApplySkinning(shape);
    }
    ghost_.SetTexture(sprite);
    refreshTrail(shape);
    refreshOrder();
}

void WholePieceDisplay::refreshTrail(PieceShape shape) {
    // It streams from the highest row that is as wide as the piece.
    const bool wideAtFoot = shape == PieceShape::L1 || shape == PieceShape::L2;
    const Float2 size(piece_.Width(), piece_.Height());
    TrailRenderer& trail = sprDisplay_.TrailRender;
    // A piece 3 wide and 2 high streams from (1.5, 1.5), but an L1 or L2 from y 0.5, the middle of
    // its bottom row.
    trail.Object().Local.Position = {size.x / 2, wideAtFoot ? 0.5f : size.y - 0.5f};
    trail.Width = size.x;
    trail.StartColor = trail.EndColor = fxConfig_.GetCellLayerColor(piece_.CellColor()).WithAlpha(0.5f);
}

void WholePieceDisplay::refreshOrder() {
    // Row 3 gives 50 and row 4 gives 60, so the order must be set again when the row changes.
    sprDisplay_.SetOrder(piece_.Position().y * 10 + 20);
}

void WholePieceDisplay::UpdateTexture() {
    if (isReady("Update texture null")) RefreshSprDisplay();
}

void WholePieceDisplay::ChangeMaterial(const Material& material) {
    if (isReady("Change material null")) sprDisplay_.SetMaterial(material);
}

void WholePieceDisplay::Hide() {
    if (isReady("Hide null")) sprDisplay_.SetActive(false);
}

void WholePieceDisplay::Show() {
    if (isReady("Show null")) sprDisplay_.SetActive(true);
}

void WholePieceDisplay::AddChildFx(BaseIdleAnimFX& fx) {
    isReady("Add child fx null") ? sprDisplay_.AddChildFX(fx) : BasePieceDisplay::AddChildFx(fx);
}

void WholePieceDisplay::Move(Int2 position) {
    if (!isReady("Move Null")) return;
    ghost_.Follow(position);
    sprDisplay_.Object().SetPosition(position);
    sprDisplay_.ImmediateDisableTrail();
}

void WholePieceDisplay::ShowStuckLeft() {
    if (isReady("Show stuck left null")) sprDisplay_.ShowStuckLeft();
}

void WholePieceDisplay::ShowStuckRight() {
    if (isReady("Show stuk right null")) sprDisplay_.ShowStuckRight();
}

void WholePieceDisplay::PieceReturned() {
    ghost_.Settle(piece_.Position());
}

void WholePieceDisplay::Drop(int /*rows*/) {
    if (!isReady("Drop null")) return;
    sprDisplay_.ActiveTrail(true);
    ghost_.Hide();
}

void WholePieceDisplay::PlayDropAnim(float distance) {
    SceneObject& sprite = sprDisplay_.Object();
    // The present position is the goal, so it is read before the sprite is lifted: home y 2 and
    // distance 5 start it at 7.
    const Float2 home = sprite.Position();
    sprite.SetPosition(home + Float2(0, distance));
    Tweens::MoveY(sprite, home.y, fxConfig_.DelayDropPiece);
}

void WholePieceDisplay::DropAllSprite() {
    SceneObject& sprite = sprDisplay_.Object();
    const Float2 seenAt = sprite.Position();
    refreshOrder();
    // Compares whole cells: a sprite at y 4.98 for a piece in row 5 counts as arrived, and neither
    // falls nor lands.
    if (Int2(RoundToInt(seenAt.x), RoundToInt(seenAt.y)) == piece_.Position()) return;

    const float fallHeight = seenAt.y - static_cast<float>(piece_.Position().y);
    Tweens::Move(sprite, piece_.Position(), fxConfig_.DelayDropPiece * 0.85f)
        .SetEase(Ease::InSine)
        .OnComplete([this, fallHeight] { land(fallHeight); });
}

void WholePieceDisplay::land(float fallHeight) {
    constexpr Int2 down{0, -1};
    const BoardManager& board = *Global::Instance->BoardMgr;
    // A fall of half MaxForceDownDistance gives 0.5; from the full distance on it stays at 1.
    const float strength = std::min(1.0f, std::abs(fallHeight / fxConfig_.MaxForceDownDistance));
    // Only blocks in the piece's own row 0 push. For a piece at (4, 3), block (1, 0) presses (5,
    // 2) with full strength, then (5, 1) with the scaled one, unless the same piece fills both
    // cells.
    for (const PieceNodeConnect& block : piece_.Node().NodeConnects) {
        const Int2 under = piece_.Position() + block.PosInPiece + down;
        Piece* first = block.PosInPiece.y == 0 ? board.PieceAt(under) : nullptr;
        if (!first) continue;
        first->AddForceDown(under, strength);
        Piece* second = board.PieceAt(under + down);
        if (second && second != first)
            second->AddForceDown(under + down, strength * fxConfig_.MaxForceDownNeighborScale);
    }
    gameE_.OnCompletePieceAnimDrop.Raise(piece_);
}

void WholePieceDisplay::AddForceDown(Int2 cell, float strength) {
    // Makes the board cell relative to the piece: (5, 2) on a piece at (4, 1) becomes (1, 1).
    if (isReady("Add force down null")) sprDisplay_.AddForceDown(cell - piece_.Position(), strength);
}

bool WholePieceDisplay::ReclaimPosition(Int2 position) {
    if (!isReady("Reclaim Piece null")) return false;
    sprDisplay_.Object().SetPosition(position);
    sprDisplay_.ImmediateDisableTrail();
    return true;
}

void WholePieceDisplay::OnDoneDrop() {
    sprDisplay_.ActiveTrail(false);
    // Assigning the whole of Local also puts what is not named here, such as the rotation, back to
    // its default.
    sprDisplay_.Object().Local = {.Position = piece_.Position()};
    ghost_.Settle(piece_.Position());
}

}  // namespace zorvane
