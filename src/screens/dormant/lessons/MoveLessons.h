#pragma once

#include "screens/dormant/lessons/BoardLesson.h"

namespace zorvane {

struct PieceDestroyData;

/// What sets one lesson of the basic move apart from another.
struct MoveLessonScript {
    TutorialStep Step;
    /// The last piece is the one to move.
    std::span<const LessonPiece> Board;
    bool DropIn;
    Int2 HighlightCell;
    LessonHighlight Highlight;
    LessonTitle Lines;
    float HandTargetX;
    /// Otherwise the hand takes a second.
    bool PacedHand;
    int ExpectedColumn;
    /// Whether a move anywhere also stops the hand, or only hides it.
    bool MoveStopsHand;
    float IdleTime;
};

/// A lesson of the basic move: one piece to slide into a gap of a prepared board. The hand keeps showing the
/// way until a row is about to be cleared, whichever row it is.
class MoveLesson : public BoardLesson {
public:
    TutorialStep Step() const override { return script_.Step; }
    void ShowTutorial() override;
    void HideTutorial() override;
    void RefreshUI() override;

protected:
    MoveLesson(TutorialUI& tutUI, const MoveLessonScript& script) : BoardLesson(tutUI), script_(script) {}

private:
    void pointTheWay();
    void onPieceMoved(Piece& piece);
    void onPieceReturned(Piece& piece);
    void onPieceDropped(Piece& piece, int order);
    void onPreDestroyPiece(const PieceDestroyData& data, float delay);

    const MoveLessonScript& script_;
};

/// Slide the corner into the gap of the floor row.
class TutorialSlideBlock final : public MoveLesson {
public:
    explicit TutorialSlideBlock(TutorialUI& tutUI);
};

/// Move the single block aside, and the one above falls into its place: a move ends the turn.
class TutorialHangingBlock final : public MoveLesson {
public:
    explicit TutorialHangingBlock(TutorialUI& tutUI);
};

}  // namespace zorvane
