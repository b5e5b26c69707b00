#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace zorvane {

class Camera;
class ICellLayer;
class Piece;
class PieceCollection;
class WholePieceDisplay;
struct GameReward;
struct PieceDestroyData;
struct PieceDestroyElement;
struct SinglePlayStatistics;
struct StackChangeInfo;
struct ThemeData;
enum class ActionState;
enum class ComboStreak;
enum class DebugId;
enum class GameDifficult;
enum class GameMode;
enum class GameOption;
enum class GameState;
enum class InputFlag;
enum class ResourceSource;
enum class RewardType;
enum class SceneType;
enum class SoundID;
enum class TutorialStep;

/// The event bus. `On…` is news that anyone may hear; `Request…` has one owner, who acts inside the raise.
///
/// An event whose last argument is an `order` is raised once for each order, from 0 up. Every handler acts on
/// one of them, which makes the order a priority.
struct GameEvents {
    static constexpr int MaxOrderOnPieceDropped = 4;
    static constexpr int MaxOrderOnPreFXDoneDropPieceStep = 5;
    static constexpr int MaxOrderOnDoneDropPiece = 5;

    // The application.
    Event<> OnUpdate;
    Event<> OnLateUpdate;
    Event<> OnSecondTick;
    Event<DateTime> OnDayPass;
    Event<bool> OnApplicationPause;
    Event<bool> OnApplicationFocus;
    Event<> OnGameReady;
    Event<int /*order*/> OnGameReadyOrder;
    Event<GameState> OnChangeGameState;
    Event<> RequestSaveGame;
    Event<> MarkDirtySaveGame;
    Event<> RequestClearSave;

    // A match.
    Event<> OnPreLevelStart;
    Event<> OnLevelStart;
    Event<> OnPostLevelStart;
    Event<GameMode> OnLevelStartMode;
    Event<> OnLevelEnd;
    Event<> RequestRestartLevel;
    Event<GameMode, GameDifficult, GameOption> RequestNewLevel;
    Event<> RequestStopPlayingAndGoHome;
    Event<PieceCollection&> OnChangeCollection;
    Event<GameDifficult> OnIncreaseDifficult;
    Event<> OnFirstTimeUnlockTop;
    Event<> OnUnlockGumMode;
    Event<int /*points*/, int /*total*/> OnScoreChange;
    Event<ComboStreak, int /*combo*/> OnComboStreak;
    Event<GameMode, int /*score*/> OnGameOverScoreBefore;
    Event<GameMode, int /*score*/> OnHighScoreUpdate;
    Event<GameMode, int /*score*/> OnGameOverScore;
    Event<> OnLose;
    Event<> OnPreShowingGameOverPopup;

    // The player's move.
    Event<Piece&> OnPieceSelected;
    Event<Piece&> OnPieceMoved;
    Event<Piece&> OnPieceReturned;
    Event<SinglePlayStatistics&, Piece&> OnPieceSlideForTracking;
    Event<Piece&, int /*order*/> OnPieceDropped;
    Event<int> OnPieceSlideAtHeight;
    Event<> RequestDropPieces;
    Event<> OnSwipeToDrop;
    Event<> OnTapToDrop;
    Event<> OnPressButtonToDrop;

    // The turn that follows it, in order.
    std::vector<WholePieceDisplay*> OnDropAllSpriteCall;
    Event<> RequestDropAllSprite;
    Event<Piece&> OnCompletePieceAnimDrop;
    Event<> OnAfterDropPieceStep;
    Event<int /*drops*/> OnCompleteDropPieces;
    Event<const PieceDestroyData&, float /*delay*/> OnPreDestroyPiece;
    Event<const PieceDestroyElement&, std::span<ICellLayer* const>, bool /*oneColor*/> OnDestroyRow;
    Event<const PieceDestroyData&> OnDestroyPiece;
    Event<const PieceDestroyData&> OnAfterDestroyData;
    Event<std::uint64_t /*columns*/> OnShatterColumn;
    Event<int /*order*/> OnPreFXDoneDropPieceStep;
    Event<bool /*flipped*/> OnFlipBoard;
    Event<> OnDoneDropPieceTier1;
    Event<> OnDoneDropPieceTier2;
    std::vector<WholePieceDisplay*> OnDoneWholePieceCall;
    Event<int /*order*/> OnDoneDropPiece;
    Event<std::span<const std::shared_ptr<Piece>>> OnSpawnNextPieces;
    Event<std::span<const int>> OnGuideReady;

    // Looks and sound.
    Event<const ThemeData&> OnThemeChange;
    Event<Camera&> OnCameraSizeChange;
    Event<SoundID> RequestPlaySFX;
    Event<SoundID, float /*pitch*/, float /*volume*/> RequestExPlaySFX;
    Event<SoundID> RequestPlayBGM;
    Event<SoundID> RequestStopSFX;

    // Screens and lessons.
    Event<SceneType> OnScenePush;
    Event<const StackChangeInfo&> OnUIStackChange;
    Event<ActionState /*from*/, ActionState /*to*/> OnChangeActionState;
    Event<> OnGameOverOpen;
    Event<> OnHomeButtonPressed;
    Event<> OnHowToPlayTap;
    Event<const std::function<void()>& /*afterwards*/> OpenRatePopup;
    Event<> RatePopupCallback;
    Event<> OnBeginTutorial;
    Event<> OnGumTutorialStart;
    Event<TutorialStep> OnCompleteTutorialStep;
    Event<TutorialStep> OnTutorialStepFinish;

    // Coins and ads.
    Event<int /*amount*/, ResourceSource> RequestIncreaseDiamond;
    Event<int /*cycle*/, int /*day*/, const GameReward&> OnClaimedDailyBonus;
    Query<bool, int /*amount*/, std::string_view /*source*/, RewardType> RequestShowRewardedVideo;
    Query<bool> RequestShowInterstitialAd;

    // Gestures.
    Event<InputFlag> RequestChangeInputMode;
    Event<InputFlag> OnChangeInputFlag;
    Event<float /*scale*/, Float2 /*focus*/> OnInputScale;
    Event<Float2> OnInputMove;
    Event<Float2, Float2> OnInputPaint;
    Event<Float2> OnInputHoldActive;
    Event<Float2> OnInputSwipe;

    // For developers. Only the debug menu, where there is one, hears the log.
    Event<bool, DebugId> OnDebugId;
    Event<std::string_view> OnDebugLog;
};

}  // namespace zorvane
