/*
 * Builds the whole game and then passes the application's calls on to its scene. The constructor
 * first makes the shared state and enters it in the locator, then makes the scene, adds the app
 * and game objects, and lastly runs the assembly steps, which find their targets through the
 * locator and read the scene's assets.
 */
#include "app/App.h"

#include "app/assembly/Assembly.h"
#include "app/assembly/effects/Effects.h"
#include "app/assembly/screens/Screens.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "ops/VeltraApp.h"
#include "services/core/ServiceDef.h"
#include "services/core/ServiceEvents.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/Config.h"
#include "shell/tuning/PrefabReference.h"
#include "view/dormant/TextureLibrary.h"
#include "view/effects/FXConfig.h"
#include "view/effects/FXEvents.h"
#include "view/sound/SoundConfig.h"

namespace zorvane {
namespace {

/// The game speaks English. The score comes first, then the commonest letters, capitals and signs.
constexpr std::u32string_view CommonCharacters =
    U"0123456789etaoinsrhldcumfpgwybvkxjqzETAOINSRHLDCUMFPGWYBVKXJQZ.,!?'-:+%()/&\"#*";
constexpr std::string_view Typefaces[] = {"title", "text"};

}  // namespace

/// What the locator points to from the very start.
struct App::Shared {
    Shared(Platform& platform, std::uint64_t seed) : chance(seed) {
        global.Host = &platform;
        global.Prefs = &platform.preferences;
        global.Chance = &chance;
        global.GameE = &events;
        global.PlayStats = &playStats;
        global.PrefabRef = &prefabs;
        global.GConfig = &config;
        global.GFXConfig = &fxConfig;
        global.GFXEvents = &fxEvents;
        global.ServiceE = &serviceEvents;
        global.ServiceDef = &serviceDef;
        global.SoundConfig = &soundConfig;
        global.TexLib = &textureLibrary;
    }

    // Declared first, so it is constructed before the objects it points to and destroyed after
    // them.
    Global global;
    Random chance;
    GameEvents events;
    SinglePlayStatistics playStats;
    PrefabReference prefabs;
    Config config;
    FXConfig fxConfig;
    FXEvents fxEvents;
    ServiceEvents serviceEvents;
    ServiceDef serviceDef;
    SoundConfig soundConfig;
    TextureLibrary textureLibrary;
};

// The two seeds are complements, so they differ whatever the option is: seed 1 gives the scene
// 0xFFFFFFFFFFFFFFFE.
App::App(Platform& platform, const Options& options)
    : shared_(std::make_unique<Shared>(platform, options.Seed)),
      scene_(std::make_unique<Scene>(platform, ~options.Seed)) {
    Scene& scene = *scene_;
    if (options.PrepareGlyphs) scene.GetAssets().Fonts().Prepare(Typefaces, std::u32string(CommonCharacters));
    // Before the game, so that remote values are in force when it first asks for an ad.
    scene.Root().AddChild("VeltraApp").Add<VeltraApp>(options.ConfigPath);
    Game& game = scene.Root().AddChild("Game").Add<Game>();
    // Both are created inactive and listed in DelayInitialize, while the steps below still fill
    // them: the debug menu and local ads go under the canvas, the services under the stage.
    SceneObject& interface = scene.Root().AddChild("RootCanvas", false);
    SceneObject& stage = scene.Root().AddChild("Stage", false);
    game.DelayInitialize = {&interface, &stage};
    shared_->global.RootCanvas = &interface;

    // Tuning, themes and levels are loaded before any view is assembled. If a step throws, the
    // scene and then the shared state are released, since both members are already complete.
    LoadTuning(scene.GetAssets());
    LoadThemes(scene.GetAssets());
    LoadLevels(scene.GetAssets());
    AssembleView(scene.Root());
    AssemblePieces(scene.Root());
    AssembleEffects(scene.Root());
    AssembleScreens(interface, stage);
    AddDebugMenu(interface, options.KeepDebugMenu);
    AssembleLocalAds(interface);
    AssembleSound(scene.Root());
    AssembleServices(stage);
}

// Defined here because Shared and Scene are incomplete types in the header, and unique_ptr needs
// the full types to delete them.
App::~App() = default;

void App::Frame(float seconds) {
    scene_->Frame(seconds);
}

void App::Draw() {
    scene_->Draw();
}

void App::SetFocused(bool focused) {
    scene_->SetFocused(focused);
}

void App::SetPaused(bool paused) {
    scene_->SetPaused(paused);
}

void App::Quit() {
    scene_->Quit();
}

bool App::WantsToQuit() const {
    return scene_->QuitRequested;
}

int App::TargetFrameRate() const {
    return scene_->TargetFrameRate;
}

}  // namespace zorvane
