/*
 * Backs a developer's cheat menu, whose handlers change statistics, preferences, themes and ads
 * directly or raise events for the rest of the game. An object not marked to be kept destroys
 * itself on creation; a kept one becomes the shared Instance and receives debug text. The turn
 * counts, average and piece list are filled in when the menu opens, so later changes do not show
 * there until it is opened again. The frame rate follows a timer instead.
 */
#include "screens/debug/DebugMenuUI.h"

#include <fmt/format.h>

#include "board/BoardManager.h"
#include "board/pieces/PieceData.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ops/VeltraApp.h"
#include "ops/ads/AdManager.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "screens/debug/DebugId.h"
#include "screens/debug/Dropdown.h"
#include "screens/lessons/TutorialProgress.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/match/LevelSelector.h"
#include "shell/save/SaveGameManager.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Layers.h"
#include "view/themes/ThemeManager.h"

namespace zorvane {
namespace {

constexpr int ScoreCheat = 200;
constexpr int CoinCheat = 500;
constexpr std::size_t RequestRoom = 10;

/// None where the operations library did not start.
AdManager* adManager() {
    return VeltraApp::Instance ? VeltraApp::Instance->GetAdManager() : nullptr;
}

/// The counter of good games that moves the player on from each difficulty; none beyond the last.
constexpr int NextDifficultyPoints[] = {3000, 4000, 5000, 0};

}  // namespace

DebugMenuUI::DebugMenuUI(SceneObject& object, Parts parts, bool keep)
    : Component(object), parts_(std::move(parts)), keep_(keep) {}

DebugMenuUI::~DebugMenuUI() {
    // An object that was not kept never became Instance, so its end must not clear the pointer to
    // the one that was.
    if (Instance == this) Instance = nullptr;
}

void DebugMenuUI::OnCreate() {
    // Returning here keeps the unwanted object from becoming Instance or subscribing to the log.
    if (!keep_) return Object().Destroy();
    Instance = this;
    listen(gameE_.OnDebugLog, this, &DebugMenuUI::DebugLog);
}

void DebugMenuUI::Update() {
    const VeltraApp* app = VeltraApp::Instance;
    // Without the app the delay goes on falling below zero, so the figure appears on the first
    // update after the app exists.
    if (delayShowFPS_ > 0 || !app) {
        delayShowFPS_ -= deltaTime();
        return;
    }
    parts_.FPSTxt.SetText(std::to_string(app->AverageFPS()));
    delayShowFPS_ = FpsRefreshSeconds;
}

void DebugMenuUI::DebugLog(std::string_view text) {
    InputField& field = parts_.LevelTxt;
    std::string log = fmt::format("{};{}", field.GetText(), text);
    // The newest lines matter most: the oldest make room once the field is full.
    if (log.size() > InputField::MaxLength) {
        // When the log is 10 characters too long, the search starts at index 10, and cutting at
        // the separator found drops whole entries and leaves at most MaxLength characters. Only
        // when the last entry alone overfills the field is there no separator to find, and the
        // text is then cut at index 10 itself.
        const std::size_t cut = log.find(';', log.size() - InputField::MaxLength);
        log.erase(0, cut == std::string::npos ? log.size() - InputField::MaxLength : cut);
    }
    field.SetText(log);
}

void DebugMenuUI::ActiveDebugBlock(bool isActive) {
    gameE_.OnDebugId.Raise(isActive, DebugId::BlockRawData);
}

void DebugMenuUI::OnToggle(bool active) {
    parts_.CheatMenu.SetActive(active);
    if (!active) return;

    parts_.LevelCountTxt.SetText(fmt::format("Turn {}", playStats_.TurnNumber));
    parts_.LeftCount.SetText(fmt::format("2:{}.3:{}.4:{}", playStats_.NumberOfSpawn2Pieces,
                                         playStats_.NumberOfSpawn3Pieces, playStats_.NumberOfSpawn4Pieces));
    // The names are gathered once, in the order of CheatPieces. OnRequestSpawnNextObj relies on
    // that order when it uses the dropdown's index to pick a piece.
    if (spawnPieceOptions_.empty()) {
        for (const PieceData* piece : parts_.CheatPieces) spawnPieceOptions_.push_back(piece->Name);
    }
    // The entries are set anew, not added again, so that each entry still names its own piece.
    parts_.PiecesDropdown.SetOptions(spawnPieceOptions_);
    // Until a turn has scored there is no average to show.
    const float average = playStats_.TurnWhichScore > 0
                              ? static_cast<float>(playStats_.TurnNumber) / playStats_.TurnWhichScore
                              : 0.0f;
    parts_.AverageTurnTxt.SetText(fmt::format("AVG Turn Score : {}", average));
}

void DebugMenuUI::IncreaseScore() {
    playStats_.Score += ScoreCheat;
}

void DebugMenuUI::AddDiamond() {
    PlayerSaveData& save = Global::Instance->SaveGameMgr->SavedPack().SaveData;
    save.SetCoin(SaturatingAdd(save.Coin(), CoinCheat));
}

void DebugMenuUI::OnRequestSpawnNextObj() {
    const int chosen = parts_.PiecesDropdown.Value();
    // With no cheat pieces even index 0 is refused here.
    if (chosen >= std::ssize(parts_.CheatPieces)) return;
    std::vector<const PieceData*>& requests = playStats_.RequestSpawnPiece;
    // Room is reserved only while the vector has no storage, so the first ten requests need no
    // further allocation.
    if (requests.capacity() == 0) requests.reserve(RequestRoom);
    requests.push_back(parts_.CheatPieces[chosen]);
}

void DebugMenuUI::FixDropdownListLayer() {
    SceneObject* list = parts_.PiecesDropdown.Object().Find(Dropdown::ListName);
    // The list may be absent, and so may its canvas; in either case nothing changes.
    if (Canvas* canvas = list ? list->Get<Canvas>() : nullptr) canvas->Layer = SortingLayers::Overlay;
}

void DebugMenuUI::ResetTutorial() {
    Global::Instance->Prefs->SetInt(TutorialProgress::KEY_COMPLETED_TUTORIAL, 0);
}

void DebugMenuUI::ChangeToTheme1() {
    Global::Instance->ThemeMgr->ChangeTheme(*Global::Instance->PrefabRef->SampleTheme);
}

void DebugMenuUI::ChangeToTheme2() {
    Global::Instance->ThemeMgr->ChangeTheme(*Global::Instance->PrefabRef->Sample2Theme);
}

void DebugMenuUI::ClassicModeBtn() {
    changeMode(GameMode::Classic);
}

void DebugMenuUI::PowerUpModeBtn() {
    changeMode(GameMode::Gum);
}

void DebugMenuUI::changeMode(GameMode mode) {
    // In the ACTION state a new level is requested with the current difficulty and options. The
    // mode travels as an argument because playStats_ still holds the old one at this point. In
    // other states the mode is only recorded.
    if (Game::Instance->CurState() == GameState::ACTION) {
        gameE_.RequestNewLevel.Raise(mode, playStats_.GameDifficult, playStats_.GameOption);
    }
    playStats_.GameMode = mode;
}

void DebugMenuUI::RestartLevel() {
    gameE_.RequestRestartLevel.Raise();
}

void DebugMenuUI::ShatterAll() {
    // Joining the bits of both colours gives one mask, so a single call covers the two.
    Global::Instance->BoardMgr->ShatterPiece(
        CellLayerColor{ValueOf(CellLayerColor::COLOR1) | ValueOf(CellLayerColor::COLOR2)});
}

void DebugMenuUI::OnAddDifficult() {
    // The difficulty's value is the index, so the table needs a row for each one. Value 0 reads
    // 3000, while value 3 reads 0 and leaves the counters alone.
    const int points = NextDifficultyPoints[ValueOf(playStats_.GameDifficult)];
    if (points == 0) return;
    Preferences& prefs = *Global::Instance->Prefs;
    const std::string key = LevelSelector::CountKey(points);
    // The difficulty itself does not change here. At value 1, each call adds one to the counter
    // stored under the key for 4000 points.
    prefs.SetInt(key, SaturatingAdd(prefs.GetInt(key), 1));
}

void DebugMenuUI::OnDisableMoveHanging() {
    flipOption(GameOption::LockTop, parts_.DisableHangingMoveTxt, "LockTop");
}

void DebugMenuUI::OnEnableDragThrough() {
    flipOption(GameOption::MoveThrough, parts_.EnableDragThroughTxt, "DragThrough");
}

void DebugMenuUI::flipOption(GameOption option, Text& label, std::string_view name) {
    // Read before the change, because both the new options and the label depend on it. The label
    // names what the next press will do: an option that was set is removed, and the label then
    // says Enable.
    const bool wasSet = playStats_.HasOption(option);
    playStats_.GameOption = wasSet ? Without(playStats_.GameOption, option) : playStats_.GameOption | option;
    label.SetText(fmt::format("{}\n{}", wasSet ? "Enable" : "Disable", name));
}

void DebugMenuUI::ShareThisSave() {
    // No save is requested first, so progress made since the last one is not in the file.
    GetScene().GetPlatform().device.Share(SaveGameManager::SaveGamePath());
}

void DebugMenuUI::ShowBannerAds() {
    AdManager* ads = adManager();
    // Where the operations library did not start, both banner buttons do nothing.
    if (!ads) return;
    ads->RequestBanner();
    ads->ActiveBannerAd();
}

void DebugMenuUI::HideBannerAds() {
    if (AdManager* ads = adManager()) ads->DeactiveBannerAd();
}

}  // namespace zorvane
