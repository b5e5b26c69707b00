#pragma once

#include <memory>
#include <span>

#include "screens/dormant/lessons/BoardLesson.h"

namespace zorvane {

struct PieceDestroyData;

/// A popup lesson on a prepared board: fill a row with blocks of one colour and a hammer comes. It ends at
/// the first clear, or when a hammer arrives, whichever is first.
class TutorialColorMatch final : public BoardLesson {
public:
    explicit TutorialColorMatch(TutorialUI& tutUI) : BoardLesson(tutUI) {}

    TutorialStep Step() const override { return TutorialStep::Color_Match; }
    void ShowTutorial() override;
    void HideTutorial() override;

private:
    Routine setUp();
    void pointTheWay();
    void onCloseBtn();
    void onSpawnNextPieces(std::span<const std::shared_ptr<Piece>> pieces);
    void onDoneDropPiece(int order);
    void complete();

    Subscription closeBtn_;
};

}  // namespace zorvane
