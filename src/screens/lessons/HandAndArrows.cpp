/*
 * Places two arrows beside a piece and loops a hand animation from the piece to a target column.
 * Point does both at once, and the hand and the arrows can also be shown or hidden separately. One
 * tween handle, seq_, drives the hand, so a new path first kills the one before it.
 */
#include "screens/lessons/HandAndArrows.h"

#include <algorithm>
#include <cmath>

#include "board/pieces/Piece.h"
#include "engine/render/SpriteRenderer.h"

namespace zorvane {
namespace {

// StartDelay is in seconds; the other three are multiples of the path's duration. With a duration
// of 1 the fade-in takes 0.35, the slide waits 0.5, and the fade-out begins at 1.45 and takes
// 0.25.
constexpr float StartDelay = 0.5f;
constexpr float FadeInShare = 0.35f;
constexpr float FadeOutAt = 1.45f;
constexpr float FadeOutShare = 0.25f;

// Position is the lower left cell: a 2x1 piece at {4, 0} has its middle at {5, 0.5}.
Float2 middleOf(const Piece& piece) {
    const Int2 anchor = piece.Position();
    return {anchor.x + piece.Width() * 0.5f, anchor.y + piece.Height() * 0.5f};
}

}  // namespace

// Takes 0.8 seconds a column up to the cap: one column gives 0.8, two would give 1.6 and are cut
// to 1.
float HandPath::DurationFor(int fromColumn, float targetX) {
    return std::min(std::abs(targetX - static_cast<float>(fromColumn)) * 0.8f, 1.0f);
}

void HandAndArrows::SetArrowSprite(const Sprite& sprite) {
    arrowLeft_.Image = &sprite;
    arrowRight_.Image = &sprite;
}

void HandAndArrows::Point(const Piece& piece, HandPath path) {
    ShowArrows(piece);
    PlayHand(piece, path);
}

void HandAndArrows::ShowArrows(const Piece& piece) {
    const Float2 middle = middleOf(piece);
    const int left = piece.Position().x;
    arrowRight_.Object().SetPosition({static_cast<float>(left + piece.Width()) + 0.5f, middle.y});
    arrowLeft_.Object().SetPosition({static_cast<float>(left) - 0.5f, middle.y});
    arrowRight_.SetActive(true);
    arrowLeft_.SetActive(true);
}

void HandAndArrows::PlayHand(const Piece& piece, HandPath path) {
    SceneObject& hand = hand_.Object();
    hand.SetActive(true);
    // Without this the old loop would go on moving the same hand.
    StopHand();
    hand.SetPosition(middleOf(piece) + Float2(path.StartOffsetX, 0));
    hand_.Tint = White.WithAlpha(0);
    const float d = path.Duration;
    seq_ = Tweens::Sequence(hand)
               .Append(Tweens::MoveX(hand, path.TargetX, d).SetDelay(StartDelay).SetEase(Ease::InOutQuad))
               .Insert(0, Tweens::Fade(hand_, 1, FadeInShare * d))
               .Insert(FadeOutAt * d, Tweens::Fade(hand_, 0, FadeOutShare * d))
               .SetLoops(Forever);
}

void HandAndArrows::StopHand() {
    seq_.Kill();
    // An empty handle makes IsHandPlaying report the stop.
    seq_ = {};
}

void HandAndArrows::HideArrows() {
    arrowLeft_.SetActive(false);
    arrowRight_.SetActive(false);
}

void HandAndArrows::Hide() {
    HideArrows();
    StopHand();
    hand_.SetActive(false);
}

}  // namespace zorvane
