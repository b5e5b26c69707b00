#pragma once

#include <array>

#include "board/pieces/Piece.h"
#include "engine/animation/Tween.h"
#include "screens/lessons/TutorialBase.h"

namespace zorvane {

class SpriteDisplay;

/// The first match's lesson: a fixed board, and three moves that the player is led through one at a time,
/// each with its piece picked out, a hand that shows the way and a place marked for it. After the third,
/// the normal game takes over.
class TutorialMultipleSlide : public TutorialBase {
public:
    enum class State { First, Second, Third, Complete };

    explicit TutorialMultipleSlide(TutorialUI& tutUI);

    TutorialStep Step() const override { return TutorialStep::MakeCombo; }
    void ShowTutorial() override;
    void HideTutorial() override;
    void RefreshUI() override;

    State CurrentState() const { return curState_; }

private:
    const PiecePtr& targetOf(State state);
    void refreshHandAndArrows();
    void fadeCover(float alpha);
    void returnHighlight();
    void showHighlight(State state);
    void writeMessage(State state);

    void onPieceSelected();
    void onPieceMoved();
    void onPieceReturned();
    void onPieceDropped(const Piece& piece, int order);
    void onDoneDropPiece(int order);
    void enterNextState();
    void spawnFirstPieces();
    void complete();

    BoardManager& boardMgr_ = *Global::Instance->BoardMgr;
    Factory& factory_ = *Global::Instance->Factory;
    std::array<PiecePtr, 3> targets_;
    SpriteDisplay* hintSpr_ = nullptr;
    Tween blackCoverTween_;
    State curState_ = State::First;
    State nextState_ = State::First;
    Subscriptions subscriptions_;
};

}  // namespace zorvane
