#pragma once

#include "screens/dormant/lessons/BoardLesson.h"

namespace zorvane {

struct PieceDestroyData;

/// Combos, first part: on a prepared board, move a bottom piece so that the pieces above it fall into two
/// rows at once. The lesson ends with the turn in which a row is cleared.
class TutorialBlockAnyRow1 final : public BoardLesson {
public:
    explicit TutorialBlockAnyRow1(TutorialUI& tutUI) : BoardLesson(tutUI) {}

    TutorialStep Step() const override { return TutorialStep::MakeCombo; }
    void ShowTutorial() override;
    void HideTutorial() override;
    void RefreshUI() override;

private:
    Routine showTheWay();
    void pointTheWay();
    void onPreDestroyPiece(const PieceDestroyData& data, float delay);
    void onDoneDropPiece(int order);

    bool isCompleted_ = false;
};

/// Combos, second part: on the board as it stands, a piece arrives at the top, to be slid over the gap it
/// should fall into. The lesson ends when a row is about to be cleared.
class TutorialBlockAnyRow2 final : public BoardLesson {
public:
    explicit TutorialBlockAnyRow2(TutorialUI& tutUI) : BoardLesson(tutUI) {}

    TutorialStep Step() const override { return TutorialStep::SlideBlockOnRow_2; }
    void ShowTutorial() override;
    void HideTutorial() override;
    void RefreshUI() override;

private:
    void pointTheWay();
    void onPreDestroyPiece(const PieceDestroyData& data, float delay);
    void onDoneDropPiece(int order);
};

}  // namespace zorvane
