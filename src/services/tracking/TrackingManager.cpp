/*
 * Listens to the game's events, keeps counters for the running match, and sends analytics events
 * built from both. OnCreate fetches the shared game objects, attaches the listeners and then
 * raises onAwake, which wires the match tracking and restores saved counters. A level start clears
 * the counters, play adds to them, and the game-over event reports them. Pausing or quitting saves
 * them, so a match carried on in a later run keeps its figures. Two small components further down
 * report button presses and a user property.
 */
#include "services/tracking/TrackingManager.h"

#include <algorithm>
#include <cmath>

#include "board/pieces/Piece.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "ops/VeltraApp.h"
#include "ops/analytics/AnalyticsManager.h"
#include "platform/Preferences.h"
#include "screens/lessons/TutorialStep.h"
#include "screens/stack/SceneType.h"
#include "services/core/ServiceEvents.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/match/MatchSetup.h"

namespace zorvane {
namespace {

using Counters = TrackingManager::MatchCounters;

constexpr std::string_view gameNumberKey = "TrackingGameplayGameNumber";
constexpr std::string_view tutorialStepKey = "TrackingTutorialCurrentStep";
constexpr std::string_view finishLevelCountKey = "KEY_TRACKING_FINISH_LEVEL_COUNT";
constexpr std::string_view durationKey = "TrackingGameplayDuration";

/// The match counters that outlast a pause or a quit.
constexpr std::pair<std::string_view, int Counters::*> counterKeys[] = {
    {"TrackingGameplayTapDrops", &Counters::tapDrops},
    {"TrackingGameplaySwipeDrops", &Counters::swipeDrops},
    {"TrackingGameplayButtonDrops", &Counters::buttonDrops},
    {"TrackingGameplayTopPieces", &Counters::topPieces},
    {"TrackingGameplayBottomPieces", &Counters::bottomPieces},
    {"TrackingGameplayUnlockMode", &Counters::unlockMode},
};

/// By whether the drop button, a swipe and a tap have each been used.
constexpr std::pair<std::string_view, std::string_view> lut[] = {
    {"000", "no_drop"},      {"100", "button"},     {"010", "swipe"},     {"001", "double_tap"},
    {"110", "button_swipe"}, {"101", "button_tap"}, {"011", "swipe_tap"}, {"111", "mix_control"},
};

// Scenes that are not listed here send no screen view.
constexpr std::pair<SceneType, std::string_view> screenNames[] = {
    {SceneType::ACTION, "scr_actionphase"},
    {SceneType::SETTING, "scr_setting"},
    {SceneType::POPUP_GAME_OVER, "scr_gameover"},
    {SceneType::POPUP_FEEDBACK, "scr_feedback"},
    {SceneType::MAIN_MENU, "scr_main"},
    {SceneType::POPUP_SOFT_PERMISSION_NOTIFICATION, "scr_softpermission"},
    {SceneType::POPUP_RATE, "scr_rating"},
};

// MakeCombo and SlideBlockOnRow_2 share one name, so the reports cannot tell these two steps
// apart.
constexpr std::pair<TutorialStep, std::string_view> stepNames[] = {
    {TutorialStep::SlideBlock, "Slide to move 2"},    {TutorialStep::MoveBlock, "Move a block 2"},
    {TutorialStep::MakeCombo, "To make Combos 2"},    {TutorialStep::SlideBlockOnRow_2, "To make Combos 2"},
    {TutorialStep::Color_Match, "Make a Hammer 2"},   {TutorialStep::Shatter_Color, "Hammer Block 2"},
    {TutorialStep::Shatter_Block, "Heavy Block 2"},   {TutorialStep::Locked_Block, "Locked Block 2"},
    {TutorialStep::Triple_Blaster, "Rocket Block 2"}, {TutorialStep::Danger, "Danger 2"},
    {TutorialStep::Gum_Block, "Gum Block 2"},
};

// Answers the first row with that key, or the fallback, which is empty unless given.
template <class Key, std::size_t size>
std::string_view lookUp(const std::pair<Key, std::string_view> (&table)[size], Key key,
                        std::string_view fallback = {}) {
    const auto found = std::ranges::find(table, key, [](const auto& row) { return row.first; });
    return found == std::end(table) ? fallback : found->second;
}

// Without an analytics manager the event is dropped, not kept for later.
void send(std::string_view name, const Parameters& parameters = {}) {
    AnalyticsManager* analytics = TrackingManager::Analytics();
    if (!analytics) return;
    parameters.empty() ? analytics->TrackEvent(name) : analytics->TrackEventWithParameters(name, parameters);
}

Preferences& prefs() {
    return *Global::Instance->Prefs;
}

}  // namespace

// Both requests, with and without parameters, need a listener before the answer is yes.
bool TrackingManager::IsServiceAvailable(const ServiceEvents& serviceE) {
    return serviceE.TrackEvent.HasSubscribers() && serviceE.TrackEventNoParam.HasSubscribers();
}

AnalyticsManager* TrackingManager::Analytics() {
    return VeltraApp::Instance ? VeltraApp::Instance->GetAnalyticsManager() : nullptr;
}

// The key's digits stand for button, swipe and tap, in that order, and how often each was used
// does not matter: 3 button drops, no swipes and 1 tap give "101", hence "button_tap". The order
// must match the table's.
std::string_view TrackingManager::DropType(int buttonDrops, int swipeDrops, int tapDrops) {
    const char key[] = {buttonDrops > 0 ? '1' : '0', swipeDrops > 0 ? '1' : '0', tapDrops > 0 ? '1' : '0'};
    return lookUp(lut, std::string_view(key, std::size(key)));
}

// With 4 top slides and none at the bottom, 4 / 4 is 1 and gives "top_only"; with 4 and 1, 4 / 5
// is 0 and gives "bot_only". A match without slides is answered first, as the division needs a
// total above 0.
std::string_view TrackingManager::ControlType(int topPieces, int bottomPieces) {
    const int total = topPieces + bottomPieces;
    if (total == 0) return "division by 0";
    // Whole numbers on purpose: one slide of a settled piece is enough to make it "bot_only".
    const int share = topPieces / total;
    if (share == 1) return "top_only";
    return share > 0 ? "top_95" : "bot_only";
}

std::string_view TrackingManager::ScreenName(SceneType type) {
    return lookUp(screenNames, type);
}

std::string_view TrackingManager::StepName(TutorialStep step) {
    return lookUp(stepNames, step, "N/A");
}

void TrackingManager::SetUnlockMode(GameMode mode) {
    counters_.unlockMode = static_cast<int>(mode);
}

void TrackingManager::OnCreate() {
    const Global& global = *Global::Instance;
    gameE_ = global.GameE;
    serviceE_ = global.ServiceE;
    playStats_ = global.PlayStats;

    // Read before the level-end handler is wired, so that it counts on from the stored number.
    finishLevelCount_ = prefs().GetInt(finishLevelCountKey);
    wiring_.Add(gameE_->OnSpawnNextPieces, this, &TrackingManager::onSpawnNextPieces);
    wiring_.Add(gameE_->OnLevelEnd, [this] { prefs().SetInt(finishLevelCountKey, ++finishLevelCount_); });

    listen(onAwake, [this] { trackGameplayAwake(); });
    listen(onAwake, [this] { wiring_.Add(gameE_->OnScenePush, this, &TrackingManager::trackSceneView); });
    listen(onAwake, [this] {
        wiring_.Add(gameE_->OnHowToPlayTap, [] { send("screen_view", {{"screen_name", "scr_help"}}); });
    });
    // The events belong to shared objects, and their handlers capture this, so they must be let go
    // when the object is destroyed. The two single subscriptions are kept apart from the rest
    // because each may end earlier, on its own.
    listen(onDestroy, [this] {
        wiring_.Clear();
        tutorialComplete_.Reset();
        unlockTop_.Reset();
    });

    currentStep_ = prefs().GetInt(tutorialStepKey);
    wiring_.Add(gameE_->OnCompleteTutorialStep, this, &TrackingManager::trackTutorialStep);
    wiring_.Add(gameE_->OnBeginTutorial, [] { send("tutorial_begin"); });
    // Drops its own subscription after the first event, so the unlock is sent at most once for
    // each life of this object.
    unlockTop_ = gameE_->OnFirstTimeUnlockTop.Subscribe([this] {
        send("TOP_UNLOCK");
        unlockTop_.Reset();
    });
    // After the step's own event, so that a step that completes the lessons is told first.
    if (currentStep_ < completeCondition) {
        tutorialComplete_ =
            gameE_->OnCompleteTutorialStep.Subscribe(this, &TrackingManager::trackTutorialComplete);
    }
    // Comes last because it runs the onAwake listeners attached above. Raised any earlier, it
    // would miss some of them and the match events would go untracked.
    onAwake.Raise();
}

void TrackingManager::Update() {
    onUpdate.Raise();
    if (WaitForServiceAvailableTask && IsServiceAvailable(*serviceE_)) {
        // The member is emptied before the task runs, so the task runs once and may itself set a
        // new one without losing it.
        std::exchange(WaitForServiceAvailableTask, nullptr)();
    }
}

void TrackingManager::trackGameplayAwake() {
    gameNumber_ = prefs().GetInt(gameNumberKey);
    wiring_.Add(gameE_->OnLevelStartMode, this, &TrackingManager::trackStartGame);
    // Counted at the start of a match, so the first match, from a stored 0, ends with game number
    // 1 in its game-over event.
    wiring_.Add(gameE_->OnLevelStartMode, [this](GameMode) { prefs().SetInt(gameNumberKey, ++gameNumber_); });
    // Clears whatever was loaded at launch, so restored counters matter only to a match that goes
    // on without a new level start.
    wiring_.Add(gameE_->OnLevelStartMode, [this](GameMode) { initParams(); });
    wiring_.Add(gameE_->OnGameOverScore, this, &TrackingManager::trackGameOver);
    wiring_.Add(gameE_->OnSwipeToDrop, [this] { ++counters_.swipeDrops; });
    wiring_.Add(gameE_->OnTapToDrop, [this] { ++counters_.tapDrops; });
    wiring_.Add(gameE_->OnPressButtonToDrop, [this] { ++counters_.buttonDrops; });
    wiring_.Add(gameE_->OnPieceSlideForTracking, this, &TrackingManager::increasePieces);
    loadMatchCounters();

    // These last as long as the object, popups and pauses included.
    if (VeltraApp* app = VeltraApp::Instance) {
        listen(app->OnUpdate, [this, app] { counters_.duration += app->DeltaTime(); });
        listen(app->OnAppPaused, [this](bool paused) {
            if (paused) saveMatchCounters();
        });
        listen(app->OnAppQuit, [this] { saveMatchCounters(); });
    }
}

// The mode's number is used directly as an index, so modeNames must follow the order of GameMode
// and have a name for each mode that is played.
void TrackingManager::trackStartGame(GameMode mode) {
    send("START_GAME", {{"game_mode", std::string(modeNames[static_cast<int>(mode)])}});
}

void TrackingManager::initParams() {
    counters_ = {};
}

// An unlock mode of 0 means none and gives "n/a", while 1 gives "gum". The explicit types settle
// whether each value travels as a whole number, a fraction or a text.
void TrackingManager::trackGameOver(GameMode mode, int score) {
    const Counters& c = counters_;
    const std::string_view unlocked =
        c.unlockMode != 0 ? modeNames[static_cast<std::size_t>(c.unlockMode)] : "n/a";
    send("GAME_OVER", {{"score", std::int64_t{score}},
                       {"game_mode", std::string(modeNames[static_cast<int>(mode)])},
                       {"game_number", std::int64_t{gameNumber_}},
                       {"mode_unlock", std::string(unlocked)},
                       {"duration_on_screen", double{c.duration}},
                       {"drop_type", std::string(DropType(c.buttonDrops, c.swipeDrops, c.tapDrops))},
                       {"control_type", std::string(ControlType(c.topPieces, c.bottomPieces))}});
}

// Pieces are compared by address, so the event must pass the very object that the statistics hold.
// A copy of a hanging piece would count as a bottom one.
void TrackingManager::increasePieces(const SinglePlayStatistics& stats, const Piece& piece) {
    const bool hanging =
        std::ranges::any_of(stats.HangingPieces, [&](const auto& p) { return p.get() == &piece; });
    ++(hanging ? counters_.topPieces : counters_.bottomPieces);
}

// Goes through the same table as loading, so a counter added there is both saved and restored. The
// duration is handled apart because it is a float.
void TrackingManager::saveMatchCounters() const {
    for (const auto& [key, counter] : counterKeys) prefs().SetInt(key, counters_.*counter);
    prefs().SetFloat(durationKey, counters_.duration);
}

// One bad value discards the whole set, as the figures only make sense together.
void TrackingManager::loadMatchCounters() {
    for (const auto& [key, counter] : counterKeys) counters_.*counter = prefs().GetInt(key);
    counters_.duration = prefs().GetFloat(durationKey);
    const bool counts =
        std::ranges::all_of(counterKeys, [&](const auto& row) { return counters_.*row.second >= 0; });
    // The unlock mode later serves as an index into modeNames, so it has to be below the number of
    // names.
    const bool isMode = counters_.unlockMode < std::ssize(modeNames);
    if (counts && isMode && std::isfinite(counters_.duration)) return;
    Log::Warning("[Tracking] The stored counters of the match make no sense; counting afresh");
    initParams();
}

// Sorts new pieces by their centre. On a board 8 wide the middle is 4: a piece 2 wide at x 4 has
// its centre at 5 and counts as right, while at x 3 the centre is exactly 4 and it counts for
// neither side.
void TrackingManager::onSpawnNextPieces(std::span<const std::shared_ptr<Piece>> pieces) {
    const float half = static_cast<float>(playStats_->BoardWidth) * 0.5f;
    for (const auto& piece : pieces) {
        const float centre =
            static_cast<float>(piece->Position().x) + static_cast<float>(piece->Width()) * 0.5f;
        if (centre > half) ++playStats_->SpawnPieceRight;
        if (centre < half) ++playStats_->SpawnPieceLeft;
    }
}

void TrackingManager::trackSceneView(SceneType type) {
    if (const std::string_view name = ScreenName(type); !name.empty()) {
        send("screen_view", {{"screen_name", std::string(name)}});
    }
}

void TrackingManager::trackTutorialStep(TutorialStep step) {
    send("TUTORIAL_STEP", {{"sub_step", std::int64_t{1}},
                           {"step_name", std::string(StepName(step))},
                           {"game_number", std::int64_t{gameNumber_}}});
}

// Steps gather as bits in one number, and completion is a plain comparison with it. Bits 1 and 2
// make 3, which is below 4, while any step worth 4 or more completes the lessons at once.
void TrackingManager::trackTutorialComplete(TutorialStep step) {
    currentStep_ |= static_cast<int>(step);
    // Stored before the check, so that progress carries over to the next run and a completed
    // tutorial is not reported again.
    prefs().SetInt(tutorialStepKey, currentStep_);
    if (currentStep_ < completeCondition) return;
    send("tutorial_complete");
    tutorialComplete_.Reset();
}

// The parameters are built once, here, so a later change to ContentType does not reach the event.
void TrackingBtn::OnCreate() {
    parameters_ = {{"content_type", ContentType}};
    click_ = TargetBtn.OnClick.Subscribe([this] { OnClick(); });
}

void TrackingBtn::OnClick() const {
    send("select_content", parameters_);
}

// Checks every frame until someone listens, because a property raised earlier would be heard by
// nobody.
void UserPropertySetHelper::Update() {
    ServiceEvents& serviceE = *Global::Instance->ServiceE;
    if (!serviceE.SetUserProperty.HasSubscribers()) return;
    serviceE.SetUserProperty.Raise("UserType", "RealUser");
    // Destroys the whole scene object, which ends the polling, so this component should not share
    // an object with anything that has to stay.
    Object().Destroy();
}

}  // namespace zorvane
