#pragma once

#include "engine/animation/Tween.h"

namespace zorvane {

class Piece;
class SpriteRenderer;
struct Sprite;

/// The way the hand shows: from the middle of the piece, moved by `StartOffsetX`, to `TargetX` in
/// `Duration` seconds.
struct HandPath {
    float TargetX = 0;
    float Duration = 1;
    float StartOffsetX = 0;

    /// The usual pace: quicker for a short way, never more than a second.
    static float DurationFor(int fromColumn, float targetX);
};

/// The pointer of the scripted lessons: two arrows beside the piece to move, and a hand that slides from it
/// towards where it should go, over and over until it is stopped.
class HandAndArrows {
public:
    HandAndArrows(SpriteRenderer& arrowLeft, SpriteRenderer& arrowRight, SpriteRenderer& hand)
        : arrowLeft_(arrowLeft), arrowRight_(arrowRight), hand_(hand) {}

    void SetArrowSprite(const Sprite& sprite);
    /// Both arrows beside the piece, and the hand on its way.
    void Point(const Piece& piece, HandPath path);
    void ShowArrows(const Piece& piece);
    void PlayHand(const Piece& piece, HandPath path);
    /// The hand stays where it is and stops.
    void StopHand();
    void HideArrows();
    /// Arrows and hand out of sight, the hand stopped.
    void Hide();

    bool IsHandPlaying() const { return seq_.IsActive(); }

private:
    SpriteRenderer& arrowLeft_;
    SpriteRenderer& arrowRight_;
    SpriteRenderer& hand_;
    Tween seq_;
};

}  // namespace zorvane
