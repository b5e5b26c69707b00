/*
 * Runs the lessons over a match in two phases. Init reads the stored mask and queues the lessons
 * whose bit is not set; Update then shows the ordered ones from the front of their list, each
 * after an idle wait. When that list runs empty, the popup lessons are armed together, and when
 * those are gone too the overlay is destroyed. A lesson ends through CompleteStep or
 * CompleteDynamicStep, which store its bit before they take it out of its list.
 */
#include "screens/lessons/TutorialUI.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"
#include "screens/lessons/PopupLessons.h"
#include "screens/lessons/TutorialMultipleSlide.h"
#include "screens/lessons/TutorialProgress.h"
#include "screens/widgets/CanvasFadeIn.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "view/Layers.h"

namespace zorvane {
namespace {

constexpr int Room = 10;
constexpr float ArmDelay = 0.2f;

using Steps = std::vector<std::unique_ptr<ITutorialStepController>>;

// Gives the end iterator when no lesson has this step, so callers must test for it before they use
// the result.
Steps::iterator findStep(Steps& steps, TutorialStep step) {
    return std::ranges::find(steps, step, &ITutorialStepController::Step);
}

/// Waits for the last lesson popup to close, then takes the overlay away. It runs on the root object, so it
/// is not stopped by the overlay it removes.
Routine removeWhenNoPopup(Handle<SceneObject> overlay) {
    const SinglePlayStatistics& playStats = *Global::Instance->PlayStats;
    while (playStats.PopupCounter > 0) co_await NextFrame();
    // The handle is tested because the overlay may have been destroyed in another way during the
    // wait.
    if (overlay) overlay->Destroy();
}

}  // namespace

bool TutorialUI::IsCompletedTutorial() {
    return TutorialProgress::IsCompletedTutorial();
}

bool TutorialUI::IsCompleteNormalTutorial() {
    return TutorialProgress::IsCompleteNormalTutorial();
}

// Writes only the stored mask. An overlay that is already running goes on with the copy it took in
// Init.
void TutorialUI::ForceFinishTutorial() {
    Global::Instance->Prefs->SetInt(KEY_COMPLETED_TUTORIAL, ValueOf(TutorialStep::All));
}

TutorialUI::TutorialUI(SceneObject& object, const Parts& parts)
    : Component(object),
      UI(parts),
      pointer_(parts.ArrowLeftRender, parts.ArrowRightRender, parts.HandRender) {}

TutorialUI::~TutorialUI() = default;

void TutorialUI::Init() {
    // The pointer and the cover belong to the board's world, not to the overlay's canvas.
    for (SceneObject* world : {&UI.ArrowLeft, &UI.ArrowRight, &UI.Hand, &UI.BlackCover.Object()}) {
        // Once detached, these four no longer go away with the overlay, which is why OnDestroy has
        // to destroy them itself.
        world->Detach();
        world->Local.Scale = Float2(1);
    }
    activeSlot_ = -1;
    UI.RCanvas.Layer = SortingLayers::UI;

    completedStep_ = TutorialProgress::Stored();
    controllers_.reserve(Room);
    dynamicSteps_.reserve(Room);
    const auto isDone = [this](TutorialStep step) { return (completedStep_ & ValueOf(step)) != 0; };
    if (!isDone(TutorialStep::MakeCombo)) {
        controllers_.push_back(std::make_unique<TutorialMultipleSlide>(*this));
        gameE_.OnBeginTutorial.Raise();
    }
    for (auto& lesson : MakePopupLessons(*this)) {
        if (!isDone(lesson->Step())) dynamicSteps_.push_back(std::move(lesson));
    }
    // With an ordered lesson still waiting, the popup lessons stay unarmed until RemoveStep takes
    // out the last one.
    if (controllers_.empty()) finishOrderedPhase();
}

void TutorialUI::setCompletedStep(int mask) {
    completedStep_ = mask;
    Global::Instance->Prefs->SetInt(KEY_COMPLETED_TUTORIAL, mask);
}

void TutorialUI::CompleteStep(TutorialStep step) {
    // The bit is stored first, so listeners to the events raised below already read the new mask.
    // With 4 stored, finishing Color_Match gives 4 | 16 = 20.
    setCompletedStep(completedStep_ | ValueOf(step));
    RemoveStep(step);
    gameE_.OnCompleteTutorialStep.Raise(step);
}

void TutorialUI::CompleteDynamicStep(TutorialStep step) {
    setCompletedStep(completedStep_ | ValueOf(step));
    RemoveDynamicStep(step);
    gameE_.OnCompleteTutorialStep.Raise(step);
}

// Takes a lesson out without marking it done; a step that is not in the list changes nothing and
// raises no event.
void TutorialUI::RemoveStep(TutorialStep step) {
    const auto found = findStep(controllers_, step);
    if (found == controllers_.end()) return;
    if (found - controllers_.begin() == activeSlot_) {
        timer_ = 0;
        // The slot must be cleared before the lesson is erased, since RefreshUI uses it as an
        // index into the list. It also lets Update start the next lesson.
        activeSlot_ = -1;
        (*found)->HideTutorial();
    }
    // The lesson may be the one that is calling: it goes at the end of the frame.
    retired_.push_back(std::move(*found));
    controllers_.erase(found);
    if (controllers_.empty()) finishOrderedPhase();
    RefreshUI();
    gameE_.OnTutorialStepFinish.Raise(step);
}

void TutorialUI::RemoveDynamicStep(TutorialStep step) {
    if (const auto found = findStep(dynamicSteps_, step); found != dynamicSteps_.end()) {
        retired_.push_back(std::move(*found));
        dynamicSteps_.erase(found);
    }
    if (dynamicSteps_.empty()) {
        Game::Instance->StartRoutine(removeWhenNoPopup(Object()));
    }
    gameE_.OnTutorialStepFinish.Raise(step);
}

void TutorialUI::RefreshUI() {
    if (activeSlot_ >= 0) controllers_[activeSlot_]->RefreshUI();
}

void TutorialUI::OnTutorialCloseBtnPopup() {
    OnPopupTutorialCloseBtn.Raise();
}

void TutorialUI::ActiveDynamicStep() {
    arming_ = Object().StartRoutine(armDynamicSteps());
}

void TutorialUI::ShowLastMessage(std::string_view title, std::string_view description) {
    UI.TitleObject.SetActive(true);
    UI.TitleTxt.SetText(title);
    UI.DescriptionTxt.SetText(description);
    const auto hide = [this] {
        lastMessage_.Clear();
        UI.BlackCover.SetActive(false);
        UI.TitleObject.SetActive(false);
    };
    lastMessage_.Add(gameE_.OnPieceMoved, [hide](Piece&) { hide(); });
    lastMessage_.Add(gameE_.OnHomeButtonPressed, hide);
}

RoutineHandle TutorialUI::StartRoutine(Routine routine) {
    return Object().StartRoutine(std::move(routine));
}

void TutorialUI::finishOrderedPhase() {
    if (dynamicSteps_.empty()) return removeSelf();
    ActiveDynamicStep();
}

void TutorialUI::removeSelf() {
    Object().Destroy();
}

Routine TutorialUI::armDynamicSteps() {
    co_await Seconds(ArmDelay);
    while (playStats_.PauseInput) co_await NextFrame();
    for (std::size_t i = 0; i < dynamicSteps_.size(); ++i) dynamicSteps_[i]->ShowTutorial();
}

void TutorialUI::OnEnable() {
    if (completedStep_ > ValueOf(TutorialStep::All) - 1) return removeSelf();
    timer_ = 0;
}

void TutorialUI::Update() {
    // By now the calls that retired these lessons have returned, so their objects can be
    // destroyed.
    retired_.clear();
    if (controllers_.empty() || activeSlot_ >= 0 || completedStep_ > ValueOf(TutorialStep::All) - 1) return;
    timer_ += deltaTime();
    if (timer_ <= IdleTime) return;
    activeSlot_ = 0;
    // Only the first lesson waits the full idle time. After it, the timer restarts at 0 and the
    // next lesson is shown on the first frame that adds any time, as 0.016 is already more than 0.
    IdleTime = 0;
    controllers_.front()->ShowTutorial();
}

void TutorialUI::OnDestroy() {
    for (SceneObject* world : {&UI.ArrowLeft, &UI.ArrowRight, &UI.Hand, &UI.BlackCover.Object()}) {
        world->Destroy();
    }
}

}  // namespace zorvane
