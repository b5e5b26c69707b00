/*
 * Marks a hinted move on the board until it is hidden or replaced. Showing one first hides the one
 * before, then stores the piece and target, from which the highlight, the lifted sprite and the
 * looping arrow are set up. Hiding undoes these but keeps the piece and target, so the same hint
 * can be drawn again; removing forgets the piece too.
 */
#include "shell/hints/HintDisplay.h"

#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Factory.h"
#include "view/Layers.h"
#include "view/displays/WholePieceDisplay.h"
#include "view/themes/ThemeData.h"

namespace zorvane {
namespace {

struct ArrowPath {
    Float2 Start;
    Float2 Travel;
    float Degrees;
};

// The arrow starts halfway up the side that faces the target and travels one cell, however long
// the slide. A piece 2 wide at column 5 spans 5 to 7, so for distance 1 it goes from 6.5 to 7.5.
// For distance 0 it starts half a cell below the piece and points down.
ArrowPath arrowPathOf(const Piece& piece, int distance) {
    const Float2 corner = piece.Position();
    const Rect box{corner, corner + Float2(piece.Width(), piece.Height())};
    // For a slide of one cell it starts half a cell back, so as not to point past the target.
    const float inset = std::abs(distance) == 1 ? 0.5f : 0;
    if (distance < 0) return {{box.Min.x + inset, box.Center().y}, {-1, 0}, -180};
    if (distance > 0) return {{box.Max.x - inset, box.Center().y}, {1, 0}, 0};
    return {{box.Center().x, box.Min.y - 0.5f}, {0, -1}, -90};
}

}  // namespace

void HintDisplay::Show(Piece& piece, Int2 target) {
    WholePieceDisplay* display = piece.WholeDisplay();
    if (!display) return Remove();
    // This must run while `piece_` is still the old piece, whose sprite order it restores.
    Hide();
    piece_ = piece.shared_from_this();
    target_ = target;
    showHighlight(display->Shape());
    liftPiece(display->SprDisplay());
    startArrow();
}

void HintDisplay::Hide() {
    if (!IsShowing()) return;
    factory_.ReturnSpriteDisplay(*std::exchange(highlight_, nullptr));
    arrowTween_.Kill();
    prefabRef_.ArrowBlue->SetActive(false);
    prefabRef_.ArrowYellow->SetActive(false);
    // The piece may have no whole display by now, and then there is no sprite to restore.
    if (WholePieceDisplay* display = piece_->WholeDisplay()) {
        display->SprDisplay().StopCustomAnim(CustomAnim::Hint);
        display->SprDisplay().SetOrder(orderBeforeLift_);
    }
}

void HintDisplay::ShowAgain() {
    if (piece_) Show(*piece_, target_);
}

void HintDisplay::Remove() {
    Hide();
    piece_ = nullptr;
}

void HintDisplay::showHighlight(PieceShape shape) {
    highlight_ = &factory_.GetSpriteDisplay();
    highlight_->Object().SetPosition(target_);
    highlight_->SetTexture(Global::Instance->PlayStats->SelectedThemeData->GetHighlight(*piece_, shape));
    highlight_->SetColor(White.WithAlpha(0.7f));
    highlight_->SetLayer(SortingLayers::Block);
    highlight_->SetOrder(-1);
}

void HintDisplay::liftPiece(SpriteDisplay& sprite) {
    constexpr int overAllPieces = 2000;
    sprite.ShowCustomAnim(CustomAnim::Hint, piece_->Position().x - target_.x);
    // Read before the raise, since `Hide` puts this value back.
    orderBeforeLift_ = sprite.GetOrder();
    sprite.SetOrder(overAllPieces);
}

void HintDisplay::startArrow() {
    constexpr float moveTime = 0.75f, fadeTime = 0.25f, restTime = 0.5f;
    const bool isBlue = piece_->CellColor() == CellLayerColor::COLOR1;
    SpriteRenderer& arrow = *(isBlue ? prefabRef_.ArrowBlue : prefabRef_.ArrowYellow);
    const ArrowPath path = arrowPathOf(*piece_, target_.x - piece_->Position().x);

    SceneObject& object = arrow.Object();
    arrow.Tint = White.WithAlpha(0);
    object.Local.Rotation = path.Degrees;
    object.SetPosition(path.Start);
    object.SetActive(true);
    // One loop takes 1.25 seconds: fade in until 0.25, fade out from 0.5 to 0.75 as the move ends,
    // then rest.
    arrowTween_ = Tweens::Sequence(object)
                      .Append(Tweens::Move(object, path.Start + path.Travel, moveTime))
                      .Insert(0, Tweens::Fade(arrow, 1, fadeTime))
                      .Insert(moveTime - fadeTime, Tweens::Fade(arrow, 0, fadeTime))
                      .AppendInterval(restTime)
                      .SetLoops(Forever);
}

}  // namespace zorvane
