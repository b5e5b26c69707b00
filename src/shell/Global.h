/*
 * Publishes one set of raw pointers through a static Instance that is set for as long as a Global
 * lives. Each pointer starts null and is filled from outside, as Game does with CoreGame in its
 * constructor, so the order of filling matters. Code that reads a pointer too early gets null, and
 * nothing here checks for it.
 */
#pragma once

namespace zorvane {

// Declarations are enough because only pointers are held. A file that uses one of these objects
// includes that type's own header, which keeps this one light and free of include cycles.
class AdsManager;
class BoardManager;
class Camera;
class DailyBonusManager;
class Factory;
class FXHelper;
class FXManager;
class Game;
class GestureInputManager;
class GuideManager;
class LevelManager;
class NotificationManager;
class PieceDataHelper;
class PlayDataManager;
class Preferences;
class Random;
class ResourcesManager;
class SaveGameManager;
class SceneObject;
class ScoreFX;
class ServiceManager;
class ShareCamera;
class SoundManagerBase;
class TextureLibrary;
class ThemeManager;
class UIManager;
struct Config;
struct FXConfig;
struct FXEvents;
struct GameEvents;
struct Platform;
struct PrefabReference;
struct ServiceDef;
struct ServiceEvents;
struct SinglePlayStatistics;
struct SoundConfig;

/// The locator: where every part of the game finds the others. It owns nothing.
struct Global {
    static inline Global* Instance = nullptr;

    Global() { Instance = this; }
    ~Global() { Instance = nullptr; }
    // A copy would clear Instance in its destructor while the first Global was still alive.
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    // There before any scene object is made.
    Platform* Host = nullptr;
    Preferences* Prefs = nullptr;
    /// The chance that decides a match. Effects draw from the scene's.
    Random* Chance = nullptr;
    // Game and DailyBonusManager bind references to this bus while they are being constructed, so
    // it must be set before either is made. The same goes for ServiceE with Game and for Prefs
    // with DailyBonusManager.
    GameEvents* GameE = nullptr;
    SinglePlayStatistics* PlayStats = nullptr;
    PrefabReference* PrefabRef = nullptr;
    Config* GConfig = nullptr;
    FXConfig* GFXConfig = nullptr;
    FXEvents* GFXEvents = nullptr;
    // The type is qualified because the member has the same name, which would otherwise hide it
    // within the struct. The other qualified members need it for the same reason.
    zorvane::SoundConfig* SoundConfig = nullptr;
    TextureLibrary* TexLib = nullptr;
    ServiceEvents* ServiceE = nullptr;
    zorvane::ServiceDef* ServiceDef = nullptr;

    // Parts of the scene.
    Game* CoreGame = nullptr;
    Camera* GCamera = nullptr;
    SceneObject* RootCanvas = nullptr;
    UIManager* UIMgr = nullptr;
    ShareCamera* ShareCam = nullptr;
    zorvane::ScoreFX* ScoreFX = nullptr;

    // Made at start-up, in the first frame.
    SaveGameManager* SaveGameMgr = nullptr;
    PlayDataManager* PlayDataMgr = nullptr;
    ResourcesManager* ResourcesMgr = nullptr;
    ThemeManager* ThemeMgr = nullptr;
    zorvane::Factory* Factory = nullptr;
    GestureInputManager* GestureMgr = nullptr;
    SoundManagerBase* SoundMgr = nullptr;
    FXManager* FXMgr = nullptr;
    ServiceManager* ServiceMgr = nullptr;
    AdsManager* AdsMgr = nullptr;
    DailyBonusManager* DailyBonusMgr = nullptr;
    NotificationManager* NotiMgr = nullptr;
    PieceDataHelper* PieceDataHlp = nullptr;
    BoardManager* BoardMgr = nullptr;
    GuideManager* GuideMgr = nullptr;
    LevelManager* LevelMgr = nullptr;
    zorvane::FXHelper* FXHelper = nullptr;
};

}  // namespace zorvane
