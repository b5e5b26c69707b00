/*
 * Brings the game up: it makes the managers, publishes them through Global, sets them up, and
 * switches to the match at the first Update() with nothing left to wait for. Making and setting up
 * are separate passes, so an Init() finds the pointers to all these managers already filled in.
 * One list owns the managers and fixes the order in which they are destroyed.
 */
#include "shell/states/GameStateLoadingInGame.h"

#include "board/BoardManager.h"
#include "board/LevelManager.h"
#include "board/pieces/PieceDataHelper.h"
#include "engine/animation/Tweener.h"
#include "engine/scene/Scene.h"
#include "screens/stack/UIManager.h"
#include "services/core/ServiceEvents.h"
#include "services/core/ServiceManager.h"
#include "services/device/NativeHelper.h"
#include "services/dormant/NotificationManager.h"
#include "services/dormant/ads/AdsManager.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/dormant/DailyBonusManager.h"
#include "shell/hints/GuideManager.h"
#include "shell/input/GestureInputManager.h"
#include "shell/save/PlayDataManager.h"
#include "shell/save/ResourcesManager.h"
#include "shell/save/SaveGameManager.h"
#include "view/Factory.h"
#include "view/effects/FXHelper.h"
#include "view/effects/FXManager.h"
#include "view/sound/EventSoundManager.h"
#include "view/themes/ThemeManager.h"

namespace zorvane {

GameStateLoadingInGame::GameStateLoadingInGame(Game& game) : game_(game) {
    // The counter is static and outlives any one state object, so a new start must clear it.
    WaitingForLoading = 0;
}

// Destroys the managers in reverse order of creation, so one made later can still reach the
// earlier ones. A vector's own destructor promises no such order.
GameStateLoadingInGame::~GameStateLoadingInGame() {
    while (!managers_.empty()) managers_.pop_back();
}

// A shared_ptr<void> remembers how to destroy the real Manager, so one list can own unrelated
// types. The pointer returned does not own.
template <class Manager, class... Args>
Manager* GameStateLoadingInGame::create(Args&&... args) {
    const auto manager = std::make_shared<Manager>(std::forward<Args>(args)...);
    managers_.push_back(manager);
    return manager.get();
}

void GameStateLoadingInGame::OnActive(GameState /*lastState*/) {
    // A second activation must not make the managers again, as that would replace the pointers in
    // Global.
    if (isLoaded_) return;
    constexpr int wholeDisplays = 175;
    Global& global = *Global::Instance;
    global.GameE->OnDoneWholePieceCall.reserve(wholeDisplays);
    global.GameE->OnDropAllSpriteCall.reserve(wholeDisplays);
    game_.GetScene().TargetFrameRate = 60;
    createManagers();
    initManagers();
    global.ServiceE->SetUserProperty.Raise("UserType",
                                           Util::NativeHelper::IsTestFlightBuild() ? "Tester" : "RealUser");
    isLoaded_ = true;
}

void GameStateLoadingInGame::createManagers() {
    Global& global = *Global::Instance;
    // With false there is no worker, so saves are written on the calling thread.
    global.SaveGameMgr = create<SaveGameManager>(/*useThreadSave*/ false);
    global.PlayDataMgr = create<PlayDataManager>();
    global.ResourcesMgr = create<ResourcesManager>();
    global.ThemeMgr = create<ThemeManager>();
    global.Factory = create<Factory>();
    global.GestureMgr = create<GestureInputManager>();
    global.SoundMgr = create<EventSoundManager>();
    global.FXMgr = create<FXManager>();
    global.ServiceMgr = create<ServiceManager>(*global.ServiceE, *global.ServiceDef);
    global.AdsMgr = create<AdsManager>();
    global.DailyBonusMgr = create<DailyBonusManager>();
    global.NotiMgr = create<NotificationManager>();
    global.PieceDataHlp = create<PieceDataHelper>();
    global.BoardMgr = create<BoardManager>();
    global.GuideMgr = create<GuideManager>();
    global.LevelMgr = create<LevelManager>();
    global.FXHelper = create<FXHelper>();
}

void GameStateLoadingInGame::initManagers() {
    Global& global = *Global::Instance;
    global.PlayDataMgr->Init();
    global.GestureMgr->Init();
    global.SoundMgr->Init();
    // Replaces the whole pack, so it must come before anything that reads the save, such as
    // LastPlayedLevel() in Update().
    global.SaveGameMgr->DoLoadSavedGame();
    global.ResourcesMgr->Init();
    global.ThemeMgr->Init();
    game_.ActiveDelayInitialize(0);
    global.UIMgr->Init();
    // The factory has no pools until this call, so nothing may be taken from it earlier.
    global.Factory->Init();
    game_.InitGameState();
    global.FXMgr->Init();
    global.ServiceMgr->Init();
    global.BoardMgr->Init();
    global.GuideMgr->Init();
    global.PieceDataHlp->Init(*global.PrefabRef->DefaultCollection);
    global.LevelMgr->Init();
    global.FXHelper->Init();
}

void GameStateLoadingInGame::Update() {
    if (WaitingForLoading > 0 || !isLoaded_) return;
    Global& global = *Global::Instance;
    game_.GetScene().Tweens().Reserve(1000 + 150);
    global.PlayStats->GameMode = global.SaveGameMgr->SavedPack().SaveData.LastPlayedLevel();
    global.PlayStats->IsUnlockGumMode = false;
    // Starts at 1 because initManagers() has already run index 0.
    for (int i = 1; i < std::ssize(game_.DelayInitialize); ++i) game_.ActiveDelayInitialize(i);

    game_.SwitchState(GameState::ACTION);
    global.GameE->OnGameReady.Raise();
    // Raised for orders 0 to 3 in turn, so a listener that depends on another can act on a higher
    // order.
    for (int order = 0; order <= MAX_ORDER_GAME_READY; ++order) global.GameE->OnGameReadyOrder.Raise(order);
}

}  // namespace zorvane
