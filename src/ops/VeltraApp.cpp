/*
 * Builds and connects the operations services from a configuration: analytics, ads, remote values,
 * user registration and feedback. OnCreate admits one instance, asks whether analytics is
 * available and runs initialize, which makes the services in the order they need each other. Work
 * that depends on the analytics platform sits in routines that wait for it. Remote values take two
 * steps: initializeRemoteConfigs hands over the defaults, and startFetchingRemoteConfigs waits for
 * that before it fetches. ShouldApplyFetchedConfigs then carries the values to the ads.
 */
#include "ops/VeltraApp.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "ops/ads/AdManager.h"
#include "ops/ads/AdReporter.h"
#include "ops/analytics/AnalyticsManager.h"
#include "ops/analytics/AttributionAgent.h"
#include "ops/analytics/GeneralAgents.h"
#include "ops/backend/FeedbackManager.h"
#include "ops/backend/VeltraGameService.h"
#include "ops/remote/RemoteConfigsManager.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"

namespace zorvane {
namespace {

constexpr int LowestSecondaryAnalyticsApiLevel = 23;

/// An ad unit that a remote value may replace.
struct RemoteUnit {
    // Names the remote value; an empty one gives way to the setting under ConfigKey in the "Ad"
    // section.
    const char* RemoteKey;
    const char* ConfigKey;
};

constexpr RemoteUnit BannerUnit{"banner_ad_id", "android_banner_ad_id"};
constexpr RemoteUnit InterstitialUnit{"interstitial_ad_id", "android_interstitial_ad_id"};
constexpr const char* PaddingXKey = "padding_banner_x_value";
constexpr const char* PaddingYKey = "padding_banner_y_value";
constexpr const char* AdaptiveKey = "use_adaptive_banner";

/// The game is worth playing without whatever the step would have started.
void stopAtConfigError(auto step) try { step(); } catch (const ConfigError& error) {
    // Whatever the step did before the error stays in place. Exceptions of other kinds pass
    // through.
    Log::Error("The operations library cannot start in full: {}", error.what());
}

}  // namespace

VeltraApp::VeltraApp(SceneObject& object, std::string configPath)
    : Component(object), configPath_(std::move(configPath)), relay_(Host().mainQueue) {}

VeltraApp::~VeltraApp() {
    // A rejected second instance must not clear the pointer to the first.
    if (Instance == this) Instance = nullptr;
}

void VeltraApp::OnCreate() {
    if (Instance) {
        Log::Error("Veltra instance is already created!");
        return SetEnabled(false);
    }
    Instance = this;
    // The answer may arrive after initialize has run. If it is no, isAnalyticsReady_ is not set
    // here, and the routines waiting for it go no further.
    Host().providers.analytics.CheckDependencies(relay_.To([this](bool available) {
        if (!available) return Log::Warning("The analytics platform is not available");
        isAnalyticsReady_ = true;
        Log::Info("The analytics platform is ready");
    }));
    stopAtConfigError([this] { initialize(); });
}

// The order matters: settings come first, the ads are built on analytics, and registration reports
// through it. A ConfigError partway leaves the later services unmade; one in startAds, for
// example, leaves analytics running and remoteConfigs_ null, which is why the routines check that
// pointer.
void VeltraApp::initialize() {
    loadConfigs();
    fbAppId_ = configs_.GetValue("fb_app_id", "Analytics").StringValue();
    // When this is off, frameRate_ stays empty and Update measures nothing.
    if (configs_.GetValue("enable_fps_counter", "General").BooleanValue()) {
        frameRate_.emplace(
            static_cast<float>(configs_.GetValue("fps_update_interval", "General").DoubleValue()));
    }
    startAnalytics();
    startAds();

    const int cacheExpired = configs_.GetValue("duration_cache_expired", "RemoteConfigs").IntValue();
    const int retry = configs_.GetValue("duration_retry_next_fetch", "RemoteConfigs").IntValue();
    remoteConfigs_ = std::make_unique<RemoteConfigsManager>(cacheExpired, retry, *this);
    startRegistration();

    GameEvents& gameE = *Global::Instance->GameE;
    listen(gameE.OnGameOverOpen, [this] { analytics_->LogFinishedGameCount(); });
    listen(gameE.OnTutorialStepFinish, [this](TutorialStep) { analytics_->LogTutorialFinished(); });
    feedback_ =
        std::make_unique<FeedbackManager>(configs_.GetValue("api_endpoint", "Feedback").StringValue(), *this);
}

void VeltraApp::loadConfigs() try {
    configPath_.empty() ? configs_.Load(Host().files.ReadAsset("app_configs.ini"))
                        : configs_.LoadFile(configPath_);
} catch (const AssetError& error) {
    // Turns a failure to read the asset into the error that stopAtConfigError handles, so the game
    // goes on without the services.
    throw ConfigError(error.what());
}

void VeltraApp::startAnalytics() {
    const int sessionTimeout = configs_.GetValue("duration_session_timeout", "Analytics").IntValue();
    analytics_ = std::make_unique<AnalyticsManager>(sessionTimeout, *this);
    listen(analytics_->OnRequiredUserPropertiesReported,
           [this] { StartRoutine(startFetchingRemoteConfigs()); });
    registerDefaultAnalyticsAgents(sessionTimeout);
    // Comes last, once the listener and the agents are in place, so that nothing raised while
    // starting is missed.
    analytics_->Start();
}

void VeltraApp::registerDefaultAnalyticsAgents(int sessionTimeout) {
    for (const char* required : {"ios_app_id", "android_package_name"})
        configs_.GetValue(required, "General");

    analytics_->AddAgent(
        std::make_unique<AttributionAgent>(configs_.GetOptionalText("app_token", "Attribution"), Host()));
    analytics_->AddAgent(std::make_unique<PrimaryAnalyticsAgent>(*this));
    // An agent added below this line would also be left out when the setting is off.
    if (!configs_.GetValue("using_quenby", "Quenby").BooleanValue()) return;
    // On old systems the agent is still added, but disabled: API level 22 disables it, 23 does
    // not.
    analytics_->AddAgent(std::make_unique<SecondaryAnalyticsAgent>(
        Host().providers.secondaryAnalytics, configs_.GetValue("android_api_key", "Quenby").StringValue(),
        sessionTimeout, /*disabled*/ Host().device.Facts().ApiLevel < LowestSecondaryAnalyticsApiLevel));
}

void VeltraApp::startAds() {
    const auto setting = [this](std::string_view key) { return configs_.GetValue(key, "Ad"); };
    const AdSettings settings{
        .BannerAdId = setting(BannerUnit.ConfigKey).StringValue(),
        .InterstitialAdId = setting(InterstitialUnit.ConfigKey).StringValue(),
        .EnablePaddingBanner = setting("enable_padding_banner").BooleanValue(),
        .UsingAdaptiveBanner = setting(AdaptiveKey).BooleanValue(),
        .HideBannerAdWhenAppLowPerf = setting("ios_hide_banner_ad_when_app_low_perf").BooleanValue()};
    adReporter_ = std::make_unique<AdReporter>(*analytics_, Host().device);
    ads_ = std::make_unique<AdManager>(settings, *this, *adReporter_);
    ads_->SetTestDevices(setting("test_devices").ListValue());
}

void VeltraApp::startRegistration() {
    const auto setting = [this](std::string_view key) { return configs_.GetValue(key, "VGS"); };
    const VeltraGameService::Settings settings{
        .LumoraProjectId = setting("lumora_project_id").StringValue(),
        .VGSRootAPI = setting("vgs_root_api").StringValue(),
        .VGSUsername = setting("vgs_user_name").StringValue(),
        .VGSPassword = setting("vgs_password").StringValue(),
        .MaxRetryCount = setting("max_retry_count").IntValue(),
        .TimeToNextRegister = setting("time_to_next_register").IntValue()};
    registration_ = std::make_unique<VeltraGameService>(settings, *this);
    listen(registration_->OnRegisterSuccessEvent,
           [this](const std::string& userId) { StartRoutine(reportUserId(userId)); });
    listen(registration_->OnRegisterFailedEvent,
           [this](VeltraGameService::ErrorCode, const std::string& message) {
               analytics_->TrackEventWithParameters("VGS_RegisterUserFailed", {{"error_message", message}});
           });
    // Both listeners are in place before the first attempt, so neither outcome can slip by.
    registration_->RegisterUser();
    // Coming back from a pause asks again; going into one does not.
    listen(OnAppPaused, [this](bool paused) {
        if (!paused) registration_->RegisterUser();
    });
}

// Takes the id by value, since the event's argument may be gone by the time the wait ends.
Routine VeltraApp::reportUserId(std::string userId) {
    co_await WaitForAnalyticsReady();
    Host().providers.analytics.SetUserId(userId);
    Host().providers.crashReporter.SetUserId(userId);
    analytics_->TrackEvent("VGS_RegisterUserSuccess");
}

void VeltraApp::OnFirstFrame() {
    StartRoutine(initializeRemoteConfigs());
}

Routine VeltraApp::initializeRemoteConfigs() {
    co_await WaitForAnalyticsReady();
    Host().providers.analytics.EnableCollection(Log::Level::Warning);
    // Collection is already on at this point, with or without remote values.
    if (!remoteConfigs_) co_return;
    stopAtConfigError([this] {
        // The defaults have to be complete before Configure receives them, and Initialize comes
        // after both.
        setupDefaultConfigs();
        Host().providers.remoteValues.Configure(configs_.GetOptionalText("api_endpoint", "RemoteConfigs"),
                                                defaultRemoteConfigs_);
        remoteConfigs_->Initialize();
    });
}

// Runs when analytics has reported the required user properties. That does not wait for
// initializeRemoteConfigs, hence the loop until the manager is initialized.
Routine VeltraApp::startFetchingRemoteConfigs() {
    if (!remoteConfigs_) co_return;
    while (!remoteConfigs_->IsInitialized()) co_await NextFrame();
    stopAtConfigError([this] {
        // With the setting off, listeners are told that the time has come, and nothing is fetched
        // from here.
        if (!configs_.GetValue("auto_run_first_fetch", "RemoteConfigs").BooleanValue()) {
            return ShouldRunFirstFetchRemoteConfigs.Raise();
        }
        Log::Info("StartFetchingRemoteConfigs!");
        remoteConfigs_->Run();
    });
}

// Entries are appended, so a key added twice stays in the list twice. Callers should add theirs
// before initializeRemoteConfigs passes the list on.
void VeltraApp::AddDefaultRemoteConfig(std::string key, ParameterValue value) {
    defaultRemoteConfigs_.emplace_back(std::move(key), std::move(value));
}

void VeltraApp::setupDefaultConfigs() {
    for (const RemoteUnit& unit : {BannerUnit, InterstitialUnit}) {
        AddDefaultRemoteConfig(unit.RemoteKey, configs_.GetValue(unit.ConfigKey, "Ad").StringValue());
    }
    AddDefaultRemoteConfig(PaddingXKey, 0);
    AddDefaultRemoteConfig(PaddingYKey, 0);
    AddDefaultRemoteConfig(AdaptiveKey, configs_.GetValue(AdaptiveKey, "Ad").BooleanValue());
    AddDefaultRemoteConfig("performance_monitor",
                           configs_.GetValue("trace_enabled", "PerformanceMonitor").BooleanValue());
}

// Needs ads_, which initialize makes before remoteConfigs_.
void VeltraApp::ShouldApplyFetchedConfigs() {
    const RemoteValues& remote = Host().providers.remoteValues;
    const auto idOf = [&](const RemoteUnit& unit) {
        const std::string id = remote.GetString(unit.RemoteKey);
        return id.empty() ? configs_.GetValue(unit.ConfigKey, "Ad").StringValue() : id;
    };
    BannerAd& banner = ads_->Banner();
    // Remote padding is ignored unless the banner was set up for it.
    const Int2 padding =
        banner.IsPaddingBannerAd() ? Int2(remote.GetLong(PaddingXKey), remote.GetLong(PaddingYKey)) : Int2(0);
    banner.RefreshBannerConfigs(idOf(BannerUnit), padding, remote.GetBool(AdaptiveKey));
    ads_->RefreshInterstitialConfigs(idOf(InterstitialUnit));
    // Raised last, so listeners find the ads already refreshed.
    OnRemoteConfigsUpdated.Raise();
}

void VeltraApp::Update() {
    OnUpdate.Raise();
    // AddFrame returns true when an interval ends on the other side of the limit of 30: after a
    // good spell, an average of 28 raises the event with true, and a following 25 raises nothing.
    if (frameRate_ && frameRate_->AddFrame(deltaTime(), unscaledDeltaTime()))
        OnAppPerfChanged.Raise(frameRate_->IsLow());
}

void VeltraApp::OnPause(bool paused) {
    // A repeated state raises nothing. During the event isAppPaused_ still holds the previous
    // state.
    if (paused != isAppPaused_) OnAppPaused.Raise(paused);
    isAppPaused_ = paused;
}

void VeltraApp::SetUserPropertyMediaSource(std::string_view name, std::string_view value) {
    Host().providers.analytics.SetUserProperty(name, value);
}

// The constructor already uses this for relay_, so the object must have its scene by then.
Platform& VeltraApp::Host() const {
    return GetScene().GetPlatform();
}

RoutineHandle VeltraApp::StartRoutine(Routine routine) {
    return Object().StartRoutine(std::move(routine));
}

bool VeltraApp::ShouldMuteVideoAd() const {
    // Without a delegate the answer is false.
    return FullscreenAdDelegate && FullscreenAdDelegate->ShouldMuteVideoAd();
}

void VeltraApp::SetAppInputActive(bool active) {
    if (FullscreenAdDelegate) FullscreenAdDelegate->FullscreenAdSetAppInputActive(active);
}

Subscription VeltraApp::SubscribeAppPause(Event<bool>::Handler handler) {
    return OnAppPaused.Subscribe(std::move(handler));
}

Subscription VeltraApp::SubscribeAppQuit(Event<>::Handler handler) {
    return OnAppQuit.Subscribe(std::move(handler));
}

Subscription VeltraApp::SubscribeAppPerfChanged(Event<bool>::Handler handler) {
    return OnAppPerfChanged.Subscribe(std::move(handler));
}

}  // namespace zorvane
