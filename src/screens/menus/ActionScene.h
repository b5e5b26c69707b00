#pragma once

#include "screens/stack/SceneBase.h"

namespace zorvane {

class Image;
class Piece;
enum class TutorialStep;

enum class ActionState { LOADING, PLAYING };

/// The screen of a running match: its buttons, a hand that points at the drop button when little else is
/// left to do, and a reminder for a player who only ever moves the hanging pieces.
class ActionScene : public SceneBase {
public:
    using State = ActionState;

    static constexpr std::string_view KEY_SHOW_REMINDER_MOVE = "KEY_SHOW_REMINDER_MOVE";

    struct Parts {
        SceneObject& DropButton;
        SceneObject& ReminderHanging;
        SceneObject& Setting;
        Image& HighScoreIcon;
        const Sprite& YellowCup;
        const Sprite& BlueCup;
        SceneObject& HandTapDrop;
    };

    ActionScene(SceneObject& object, const Parts& parts) : SceneBase(object), parts_(parts) {}

    State CurrentState() const { return state_; }
    void ChangeState(State newState, bool force);

    void Show(const SceneInfo& info) override;
    void Close() override;
    void OnActiveLogic() override;
    void OnDeactiveLogic() override;

    void OnDropBtnTap();
    void OnRequestDrop();
    void OnSettingBtnTap();
    void OnLevelPress();
    void OnRequestFlip();

private:
    void Update() override;
    void showMode();
    void showButtons(bool shown);
    void onLevelStart();
    void onTutorialStepFinish(TutorialStep step);
    void onPieceDropped(const Piece& piece, int order);
    void onSpawnNextPieces();
    bool hasFewMoves() const;

    Parts parts_;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
    const Config& config_ = *Global::Instance->GConfig;
    Preferences& prefs_ = *Global::Instance->Prefs;
    State state_ = State::LOADING;
    bool requestShowHand_ = false;
    float requestShowHandTime_ = 0;
    bool needShowReminder_ = false;
    int turnHangingCounter_ = 0;
    Subscription tutorialStepFinish_;
    Subscription pieceDropped_;
    Subscription levelStart_;
    Subscription spawnNextPieces_;
};

}  // namespace zorvane
