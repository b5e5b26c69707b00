#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "board/pieces/Piece.h"
#include "engine/routines/Routine.h"
#include "screens/lessons/LessonLayout.h"
#include "screens/lessons/TutorialBase.h"
#include "screens/lessons/TutorialUI.h"

namespace zorvane {

class BoardManager;
class Factory;
class SpriteDisplay;

/// The two lines of a lesson's message box.
struct LessonTitle {
    std::string_view Title;
    std::string_view Description;
};

/// One of the overlay's highlight sprites.
using LessonHighlight = const Sprite* TutorialUI::Parts::*;

/// The base of the lessons that teach on a board of their own: it lays the pieces out from a table, marks the
/// cell where the piece to move should land, and points the way with the overlay's title, hand and arrows.
class BoardLesson : public TutorialBase {
public:
    ~BoardLesson() override;

protected:
    explicit BoardLesson(TutorialUI& tutUI);

    /// Settled pieces in the order of the table; with `dropIn` each falls in from above.
    std::vector<PiecePtr> layOut(std::span<const LessonPiece> layout, bool dropIn);

    void showHighlight(Int2 cell, LessonHighlight sprite);
    /// Once the highlight is back in its pool, a second call does nothing.
    void returnHighlight();

    void activateTitle();
    /// Shows the message box with these lines, and the arrows that belong to it.
    void showTitle(const LessonTitle& lines);
    void fadeTitle();

    /// Both arrows beside the piece to move, and the hand on its way.
    void point(HandPath path);
    /// Arrows and hand out of sight while a piece is being moved; the hand's loop runs on.
    void hidePointer();
    /// From the middle of the piece to move: quicker for a short way, never more than a second.
    HandPath paceTo(float targetX) const;
    float middleX() const { return piece_->Position().x + piece_->Width() * 0.5f; }

    /// Ends an ordered lesson, and sets how long the overlay waits before the next one. The overlay forgets
    /// the lesson in this call, so nothing of it may be touched afterwards.
    void completeStep(float idleTime);

    /// A timed sequence on the overlay, which ends with the lesson.
    void start(Routine routine);

    BoardManager& boardMgr_;
    Factory& factory_;
    /// The piece to move.
    PiecePtr piece_;
    Subscriptions subscriptions_;

private:
    SpriteDisplay* sprDisplay_ = nullptr;
    RoutineHandle routine_;
};

}  // namespace zorvane
