#pragma once

#include <memory>
#include <vector>

#include "board/pieces/PieceMask.h"
#include "engine/base/Event.h"
#include "engine/routines/Routine.h"
#include "screens/lessons/TutorialBase.h"

namespace zorvane {

class Piece;
class SceneObject;

/// A lesson that waits for the first piece of one kind to be played, then stops the game and explains the
/// kind in a popup. It ends when the popup is closed.
class TutorialPieceLesson : public TutorialBase {
public:
    TutorialPieceLesson(TutorialUI& tutUI, TutorialStep step, PieceMask trigger, SceneObject& popup)
        : TutorialBase(tutUI), step_(step), trigger_(trigger), popup_(popup) {}

    TutorialStep Step() const override { return step_; }
    void ShowTutorial() override;

protected:
    void activate();

    Subscriptions triggers_;

private:
    void onPieceDropped(const Piece& piece, int order);
    void onPieceReturned(const Piece& piece);
    void onCloseBtn();

    TutorialStep step_;
    PieceMask trigger_;
    SceneObject& popup_;
    Subscription closeBtn_;
};

/// The hammer piece.
class TutorialColorBreaker : public TutorialPieceLesson {
public:
    explicit TutorialColorBreaker(TutorialUI& tutUI);
};

/// The heavy piece.
class TutorialShatterWhite : public TutorialPieceLesson {
public:
    explicit TutorialShatterWhite(TutorialUI& tutUI);
};

/// Also taught when the first lock arrives on the board, since nothing else ever reaches it.
class TutorialLockedBlock : public TutorialPieceLesson {
public:
    explicit TutorialLockedBlock(TutorialUI& tutUI);

    void ShowTutorial() override;
};

/// The rocket.
class TutorialDestroyRow : public TutorialPieceLesson {
public:
    explicit TutorialDestroyRow(TutorialUI& tutUI);
};

class TutorialGumBlock : public TutorialPieceLesson {
public:
    explicit TutorialGumBlock(TutorialUI& tutUI);
};

/// Warns, once, a moment after the board first fills up to the danger line during play. It ends as its popup
/// opens; the popup stays until the player closes it.
class TutorialInDanger : public TutorialBase {
public:
    using TutorialBase::TutorialBase;

    TutorialStep Step() const override { return TutorialStep::Danger; }
    void ShowTutorial() override;
    void RefreshUI() override;

private:
    Routine watch();
    void complete();
};

/// The six popup lessons, in the order in which they are armed.
std::vector<std::unique_ptr<ITutorialStepController>> MakePopupLessons(TutorialUI& tutUI);

/// Gives the board its touches back after a lesson took them, unless a turn or a lost match still holds them.
void ResumeInputAfterLesson(SinglePlayStatistics& playStats);

}  // namespace zorvane
