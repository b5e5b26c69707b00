#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/Parameters.h"

namespace zorvane {

class AnalyticsManager;
class Button;
class Piece;
struct GameEvents;
struct ServiceEvents;
struct SinglePlayStatistics;
enum class GameMode;
enum class SceneType;
enum class TutorialStep;

/// Turns what happens in the game into analytics events: the start and end of each match, with how its
/// pieces were dropped and slid, screen views, the lessons and the first unlock of the top rows.
class TrackingManager : public Component {
public:
    static constexpr int completeCondition = 4;
    static constexpr std::array<std::string_view, 2> modeNames = {"classic", "gum"};

    using Component::Component;

    // Hooks of the object's life, for whatever is wired to it.
    Event<> onAwake;
    Event<> onStart;
    Event<> onDestroy;
    Event<> onUpdate;
    Event<> onApplicationQuit;
    Event<bool> onApplicationFocus;
    Event<bool> onApplicationPause;
    /// Runs once, on the first frame in which the providers can hear it.
    std::function<void()> WaitForServiceAvailableTask;

    /// Whether a provider is bound to the service events' tracking requests.
    static bool IsServiceAvailable(const ServiceEvents& serviceE);
    /// What the analytics hub hears of the game; none when the operations library could not start it.
    static AnalyticsManager* Analytics();
    static std::string_view DropType(int buttonDrops, int swipeDrops, int tapDrops);
    static std::string_view ControlType(int topPieces, int bottomPieces);
    static std::string_view ScreenName(SceneType type);
    static std::string_view StepName(TutorialStep step);

    GameEvents& GameE() const { return *gameE_; }
    ServiceEvents& ServiceE() const { return *serviceE_; }
    void SetUnlockMode(GameMode mode);

    /// How the running match has been played.
    struct MatchCounters {
        int tapDrops = 0;
        int swipeDrops = 0;
        int buttonDrops = 0;
        int topPieces = 0;
        int bottomPieces = 0;
        /// Nothing in this game sets it, so the game-over event says "n/a".
        int unlockMode = 0;
        float duration = 0;
    };

private:
    void OnCreate() override;
    void OnFirstFrame() override { onStart.Raise(); }
    void Update() override;
    void OnPause(bool paused) override { onApplicationPause.Raise(paused); }
    void OnFocus(bool focused) override { onApplicationFocus.Raise(focused); }
    void OnQuit() override { onApplicationQuit.Raise(); }
    void OnDestroy() override { onDestroy.Raise(); }

    void trackGameplayAwake();
    void trackStartGame(GameMode mode);
    void initParams();
    void trackGameOver(GameMode mode, int score);
    void increasePieces(const SinglePlayStatistics& stats, const Piece& piece);
    void saveMatchCounters() const;
    void loadMatchCounters();
    void onSpawnNextPieces(std::span<const std::shared_ptr<Piece>> pieces);
    void trackSceneView(SceneType type);
    void trackTutorialStep(TutorialStep step);
    void trackTutorialComplete(TutorialStep step);

    GameEvents* gameE_ = nullptr;
    ServiceEvents* serviceE_ = nullptr;
    SinglePlayStatistics* playStats_ = nullptr;

    int gameNumber_ = 0;
    MatchCounters counters_;
    int finishLevelCount_ = 0;
    int currentStep_ = 0;

    Subscriptions wiring_;
    Subscription tutorialComplete_;
    Subscription unlockTop_;
};

/// Sends "select_content" when its button is pressed.
class TrackingBtn : public Component {
public:
    TrackingBtn(SceneObject& object, Button& target, std::string contentType)
        : Component(object), ContentType(std::move(contentType)), TargetBtn(target) {}

    std::string ContentType;
    Button& TargetBtn;

private:
    void OnCreate() override;
    void OnDestroy() override { click_.Reset(); }
    void OnClick() const;

    Parameters parameters_;
    Subscription click_;
};

/// Reports the user type once a provider is bound to the service events, then goes.
class UserPropertySetHelper : public Component {
public:
    using Component::Component;

private:
    void Update() override;
};

}  // namespace zorvane
