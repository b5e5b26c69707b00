/*
 * Explains special pieces and the danger line in popups. A piece lesson arms its triggers when
 * shown; the first match pauses the input and opens the popup, and closing that popup hands the
 * input back and completes the step. The danger lesson instead polls the game state from a
 * routine, and completes as soon as its popup is open.
 */
#include "screens/lessons/PopupLessons.h"

#include <algorithm>

#include "board/pieces/Piece.h"
#include "screens/lessons/TutorialUI.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/Config.h"

namespace zorvane {
void ResumeInputAfterLesson(SinglePlayStatistics& playStats) {
    // A turn that is still running gives the touches back itself when it ends; clearing the pause now would
    // let a second turn start on top of it.
    playStats.PauseInput = playStats.IsTurnRunning || !playStats.IsPlaying;
}

void TutorialPieceLesson::ShowTutorial() {
    triggers_.Add(gameE_.OnPieceDropped, this, &TutorialPieceLesson::onPieceDropped);
    triggers_.Add(gameE_.OnPieceReturned, this, &TutorialPieceLesson::onPieceReturned);
}

// A piece counts as played when its drop is reported with order 3, or when it is picked up and
// returned.
void TutorialPieceLesson::onPieceDropped(const Piece& piece, int order) {
    if (order == 3 && piece.Is(trigger_)) activate();
}

void TutorialPieceLesson::onPieceReturned(const Piece& piece) {
    if (piece.Is(trigger_)) activate();
}

void TutorialPieceLesson::activate() {
    // Once is enough: the popup is up until it is closed.
    triggers_.Clear();
    playStats_.PauseInput = true;
    // The popup stops the game's time while it shows.
    popup_.SetActive(true);
    // The popups share this close event, so the lesson listens to it only while its own popup is
    // up.
    closeBtn_ = tutUI_.OnPopupTutorialCloseBtn.Subscribe([this] { onCloseBtn(); });
    tutUI_.OnActiveDynamicStep.Raise(*this);
}

void TutorialPieceLesson::onCloseBtn() {
    triggers_.Clear();
    closeBtn_.Reset();
    HideTutorial();
    ResumeInputAfterLesson(playStats_);
    // This stays last, because the overlay forgets the lesson in this call.
    tutUI_.CompleteDynamicStep(step_);
}

TutorialColorBreaker::TutorialColorBreaker(TutorialUI& tutUI)
    : TutorialPieceLesson(tutUI, TutorialStep::Shatter_Color, PieceMask::Shatter,
                          tutUI.UI.ColorShatterPopup) {}

TutorialShatterWhite::TutorialShatterWhite(TutorialUI& tutUI)
    : TutorialPieceLesson(tutUI, TutorialStep::Shatter_Block, PieceMask::ShatterWhite,
                          tutUI.UI.ColorWhitePopup) {}

TutorialLockedBlock::TutorialLockedBlock(TutorialUI& tutUI)
    : TutorialPieceLesson(tutUI, TutorialStep::Locked_Block, PieceMask::Lock, tutUI.UI.LockedPopup) {}

// Adds a third trigger to the two of the base class. Whichever fires first clears them all in
// activate().
void TutorialLockedBlock::ShowTutorial() {
    TutorialPieceLesson::ShowTutorial();
    // A lock is never slid nor let go of, so it is taught when the first one arrives.
    triggers_.Add(gameE_.OnSpawnNextPieces, [this](std::span<const PiecePtr> pieces) {
        if (std::ranges::any_of(pieces, [](const PiecePtr& piece) { return piece->Is(PieceMask::Lock); }))
            activate();
    });
}

TutorialDestroyRow::TutorialDestroyRow(TutorialUI& tutUI)
    : TutorialPieceLesson(tutUI, TutorialStep::Triple_Blaster, PieceMask::Clear, tutUI.UI.DestroyRowPopup) {}

TutorialGumBlock::TutorialGumBlock(TutorialUI& tutUI)
    : TutorialPieceLesson(tutUI, TutorialStep::Gum_Block, PieceMask::ChewingGum, tutUI.UI.GumBlockPopup) {}

void TutorialInDanger::ShowTutorial() {
    tutUI_.StartRoutine(watch());
}

// Waits frame by frame until the board is in danger during play, then lets the delay pass. Only
// play is checked again afterwards: a match that ended meanwhile sends the routine back to
// waiting, while a board that has left the danger zone still gets the warning.
Routine TutorialInDanger::watch() {
    while (true) {
        while (!playStats_.IsInDanger || !playStats_.IsPlaying) co_await NextFrame();
        co_await Seconds(tutUI_.GConfig().TutorialDelayTime);
        if (playStats_.IsPlaying) break;
    }
    // The pause covers just the handlers of OnActiveDynamicStep; it is handed back before the
    // popup opens.
    playStats_.PauseInput = true;
    tutUI_.OnActiveDynamicStep.Raise(*this);
    ResumeInputAfterLesson(playStats_);
    RefreshUI();
    complete();
}

void TutorialInDanger::RefreshUI() {
    tutUI_.UI.DangerPopup.SetActive(true);
}

void TutorialInDanger::complete() {
    // HideTutorial does nothing in this class, so the popup stays open.
    HideTutorial();
    tutUI_.CompleteDynamicStep(Step());
}

std::vector<std::unique_ptr<ITutorialStepController>> MakePopupLessons(TutorialUI& tutUI) {
    std::vector<std::unique_ptr<ITutorialStepController>> lessons;
    lessons.push_back(std::make_unique<TutorialColorBreaker>(tutUI));
    lessons.push_back(std::make_unique<TutorialShatterWhite>(tutUI));
    lessons.push_back(std::make_unique<TutorialLockedBlock>(tutUI));
    lessons.push_back(std::make_unique<TutorialDestroyRow>(tutUI));
    lessons.push_back(std::make_unique<TutorialInDanger>(tutUI));
    lessons.push_back(std::make_unique<TutorialGumBlock>(tutUI));
    return lessons;
}

}  // namespace zorvane
