#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "screens/lessons/HandAndArrows.h"
#include "screens/lessons/ITutorialStepController.h"
#include "shell/Global.h"

namespace zorvane {

class CanvasFadeIn;
class Canvas;
class SpriteRenderer;
class Text;
struct PieceData;
struct Sprite;
enum class TutorialStep;

/// The lessons' overlay: it runs the ordered lessons one after another, then arms the popup lessons, which
/// wait for their moment in play, and it goes away once none is left. Which lessons are done is kept in one
/// stored mask.
class TutorialUI : public Component {
public:
    /// What the overlay is made of. The pointers live as long as the scene.
    struct Parts {
        // The message box.
        SceneObject& RootMsg;
        CanvasFadeIn& TitleObject;
        Text& TitleTxt;
        Text& DescriptionTxt;

        // The pointer, which leaves the overlay to live in the board's world.
        SceneObject& ArrowLeft;
        SceneObject& ArrowRight;
        SceneObject& Hand;
        SpriteRenderer& ArrowLeftRender;
        SpriteRenderer& ArrowRightRender;
        SpriteRenderer& HandRender;
        const Sprite* FirstSpr = nullptr;
        const Sprite* SecondSpr = nullptr;

        // Where a piece should go.
        const Sprite* HighlightL1 = nullptr;
        const Sprite* HighlightL4_Yellow = nullptr;
        const Sprite* HighlightL2_Blue = nullptr;
        const Sprite* HighlightL2_Yellow = nullptr;
        const Sprite* Highlight1x1_Yellow = nullptr;
        const Sprite* Highlight2x1_Yellow = nullptr;
        const Sprite* Highlight2x1_Blue = nullptr;
        const Sprite* Highlight1x2_Yellow = nullptr;
        const Sprite* HighlightColorShatter_Yellow = nullptr;

        Canvas& RCanvas;
        SpriteRenderer& BlackCover;

        // The popups, each hidden by its own close button.
        SceneObject& ColorMatchPopup;
        SceneObject& ColorShatterPopup;
        SceneObject& ColorWhitePopup;
        SceneObject& DangerPopup;
        SceneObject& DestroyRowPopup;
        SceneObject& LockedPopup;
        SceneObject& GumBlockPopup;
    };

    static constexpr std::string_view KEY_COMPLETED_TUTORIAL = "KEY_COMPLETED_TUTORIAL";

    static bool IsCompletedTutorial();
    static bool IsCompleteNormalTutorial();
    /// Marks every lesson done.
    static void ForceFinishTutorial();

    TutorialUI(SceneObject& object, const Parts& parts);
    ~TutorialUI() override;

    Parts UI;

    // The shapes that the scripted boards are made of.
    const PieceData* L1Data = nullptr;
    const PieceData* L2Data = nullptr;
    const PieceData* L3Data = nullptr;
    const PieceData* L4Data = nullptr;
    const PieceData* Block1x1 = nullptr;
    const PieceData* Block1x2 = nullptr;
    const PieceData* Block2x1 = nullptr;
    const PieceData* Block3x1 = nullptr;
    const PieceData* Lock2x1 = nullptr;
    const PieceData* Lock3x1 = nullptr;
    const PieceData* Gum2x2 = nullptr;
    const PieceData* GumL1 = nullptr;
    const PieceData* GumL2 = nullptr;
    const PieceData* GumL3 = nullptr;
    const PieceData* GumL4 = nullptr;
    const PieceData* GumT1 = nullptr;
    const PieceData* GumT2 = nullptr;
    const PieceData* GumZ1 = nullptr;
    const PieceData* GumZ2 = nullptr;

    /// Seconds without a lesson before the next ordered one is shown.
    float IdleTime = 5;
    /// Pressed on a lesson popup's close button; the lesson that opened it listens.
    Event<> OnPopupTutorialCloseBtn;
    /// A popup lesson is opening its popup.
    Event<ITutorialStepController&> OnActiveDynamicStep;

    /// Called by the match right after the overlay is made.
    void Init();
    /// Lessons that the overlay does not choose itself, given before `Init`: one more ordered lesson after
    /// those it has, or one more popup lesson.
    void AddStep(std::unique_ptr<ITutorialStepController> step) { controllers_.push_back(std::move(step)); }
    void AddDynamicStep(std::unique_ptr<ITutorialStepController> step) {
        dynamicSteps_.push_back(std::move(step));
    }
    int CompletedStep() const { return completedStep_; }
    void CompleteStep(TutorialStep step);
    void CompleteDynamicStep(TutorialStep step);
    void RemoveStep(TutorialStep step);
    void RemoveDynamicStep(TutorialStep step);
    void RefreshUI();
    void OnTutorialCloseBtnPopup();
    void ActiveDynamicStep();
    /// A parting word in the message box, until the next move or the way home.
    void ShowLastMessage(std::string_view title, std::string_view description);

    HandAndArrows& Pointer() { return pointer_; }
    GameEvents& GameE() const { return gameE_; }
    const Config& GConfig() const { return *Global::Instance->GConfig; }
    const FXConfig& GFXConfig() const { return *Global::Instance->GFXConfig; }

    // For the lessons' own timed sequences, which stop with the overlay.
    RoutineHandle StartRoutine(Routine routine);

    const std::vector<std::unique_ptr<ITutorialStepController>>& Controllers() const { return controllers_; }
    const std::vector<std::unique_ptr<ITutorialStepController>>& DynamicSteps() const {
        return dynamicSteps_;
    }

private:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void setCompletedStep(int mask);
    void finishOrderedPhase();
    void removeSelf();
    Routine armDynamicSteps();

    GameEvents& gameE_ = *Global::Instance->GameE;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
    HandAndArrows pointer_;
    int completedStep_ = 0;
    float timer_ = 0;
    int activeSlot_ = -1;
    std::vector<std::unique_ptr<ITutorialStepController>> controllers_;
    std::vector<std::unique_ptr<ITutorialStepController>> dynamicSteps_;
    /// Lessons that ended during this frame, kept until it is over.
    std::vector<std::unique_ptr<ITutorialStepController>> retired_;
    RoutineHandle arming_;
    Subscriptions lastMessage_;
};

}  // namespace zorvane
