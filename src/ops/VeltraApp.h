#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "ops/FrameRateMonitor.h"
#include "ops/IMainAppService.h"
#include "ops/config/AppConfigs.h"
#include "platform/Parameters.h"
#include "platform/Relay.h"

namespace zorvane {

class AdManager;
class AdReporter;
class AnalyticsManager;
class FeedbackManager;
class RemoteConfigsManager;
class VeltraGameService;

/// The app's say in how full-screen ads play.
class IFullscreenAdDelegate {
public:
    virtual ~IFullscreenAdDelegate() = default;

    virtual bool ShouldMuteVideoAd() const = 0;
    virtual void FullscreenAdSetAppInputActive(bool active) = 0;
};

/// The root of the operations library: it builds the managers from the configuration, and hosts them.
///
/// A mistake in the configuration stops the boot where it is found, and the managers that would have come
/// after it stay null. The root and its events work all the same.
class VeltraApp final : public Component, public IMainAppService {
public:
    static inline VeltraApp* Instance = nullptr;

    /// With no `configPath` the shipped app_configs.ini is read.
    explicit VeltraApp(SceneObject& object, std::string configPath = {});
    ~VeltraApp() override;

    Event<> OnUpdate;
    Event<bool /*paused*/> OnAppPaused;
    Event<> OnAppQuit;
    Event<bool /*lowPerformance*/> OnAppPerfChanged;
    Event<> ShouldRunFirstFetchRemoteConfigs;
    Event<> OnRemoteConfigsUpdated;
    IFullscreenAdDelegate* FullscreenAdDelegate = nullptr;

    const AppConfigs& GetAppConfigs() const { return configs_; }
    AnalyticsManager* GetAnalyticsManager() const { return analytics_.get(); }
    AdManager* GetAdManager() const { return ads_.get(); }
    AdReporter* GetAdEvents() const { return adReporter_.get(); }
    RemoteConfigsManager* GetRemoteConfigsManager() const { return remoteConfigs_.get(); }
    FeedbackManager* GetFeedbackManager() const { return feedback_.get(); }
    int AverageFPS() const { return frameRate_ ? frameRate_->Average() : 0; }

    /// Safe from any thread, for as long as the root exists.
    void RunOnMainThread(std::function<void()> action) { relay_.To(std::move(action))(); }
    /// Counts only before the analytics service is ready.
    void AddDefaultRemoteConfig(std::string key, ParameterValue value);
    void SetUserPropertyMediaSource(std::string_view name, std::string_view value);
    void ProcessAppPaused(bool paused) { OnAppPaused.Raise(paused); }
    void ProcessAppPerfChanged(bool lowPerformance) { OnAppPerfChanged.Raise(lowPerformance); }

    Platform& Host() const override;
    RoutineHandle StartRoutine(Routine routine) override;
    float DeltaTime() const override { return deltaTime(); }
    bool IsAppPaused() const override { return isAppPaused_; }
    bool IsAnalyticsReady() const override { return isAnalyticsReady_; }
    const std::string& FBAppId() const override { return fbAppId_; }
    bool ShouldMuteVideoAd() const override;
    void SetAppInputActive(bool active) override;
    Subscription SubscribeAppPause(Event<bool>::Handler handler) override;
    Subscription SubscribeAppQuit(Event<>::Handler handler) override;
    Subscription SubscribeAppPerfChanged(Event<bool>::Handler handler) override;
    void ShouldApplyFetchedConfigs() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override { OnPause(!focused); }
    void OnQuit() override { OnAppQuit.Raise(); }

    void initialize();
    void loadConfigs();
    void startAnalytics();
    void registerDefaultAnalyticsAgents(int sessionTimeout);
    void startAds();
    void startRegistration();
    void setupDefaultConfigs();
    Routine initializeRemoteConfigs();
    Routine startFetchingRemoteConfigs();
    Routine reportUserId(std::string userId);

    std::string configPath_;
    AppConfigs configs_;
    std::string fbAppId_;
    Parameters defaultRemoteConfigs_;
    std::optional<FrameRateMonitor> frameRate_;
    bool isAppPaused_ = false;
    bool isAnalyticsReady_ = false;
    Relay relay_;

    std::unique_ptr<AnalyticsManager> analytics_;
    std::unique_ptr<AdReporter> adReporter_;
    std::unique_ptr<AdManager> ads_;
    std::unique_ptr<RemoteConfigsManager> remoteConfigs_;
    std::unique_ptr<VeltraGameService> registration_;
    std::unique_ptr<FeedbackManager> feedback_;
};

}  // namespace zorvane
