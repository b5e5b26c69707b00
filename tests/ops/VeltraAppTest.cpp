/*
 * Boots the whole library in a scene and checks how its root behaves over its life: what it logs,
 * sends and allocates, how it passes on pause, frame rate and work from other threads, and what a
 * second root may do. Tests change settings or options before Boot, since a boot reads them as it
 * starts, and subscribe after it, since no frame has run by then. Time moves just as the test
 * steps it.
 */
#include <thread>

#include "bench/Allocations.h"
#include "ops/NativeHelper.h"
#include "ops/OpsTest.h"
#include "ops/ads/AdManager.h"
#include "ops/dormant/PerformanceMonitor.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using VeltraAppTest = OpsTest;

TEST_F(VeltraAppTest, AsShippedItBootsCleanlyAndSendsNothingAnywhere) {
    struct Tripwire final : Http {
        void Send(HttpRequest request, Completion) override { ADD_FAILURE() << request.Url; }
    };
    // The platform is built from the options inside Boot, so the replacement has to be in place
    // before it.
    options.MakeHttp = [](MainQueue&) { return std::make_unique<Tripwire>(); };
    Boot();
    PerformanceMonitor::StartPMTrace(PerformanceMonitor::TRACE_LOAD_INTERSTITIAL_NAME);
    Wait(400);
    LeaveFor(100'000);
    Wait(1);
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
    EXPECT_NE(Root().GetFeedbackManager(), nullptr);
}

TEST_F(VeltraAppTest, IdleFramesAllocateNothing) {
    Boot();
    Root().GetAdManager()->RequestBanner();
    Root().GetAdManager()->RequestInterstitial();
    // Lets start-up and the two ad requests finish their own allocations before the count is
    // taken. The 600 s that follow are 2400 frames of a quarter second.
    Wait(2);
    const auto before = AllocationCount();
    Wait(600);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(VeltraAppTest, AnyMissingOrUnreadableSettingIsNamedAndSurvived) {
    const std::string shipped = config;
    // A case without a value takes its setting out of the file; the others leave one that cannot
    // be read as what it should be.
    const struct {
        std::string section, key;
        std::optional<std::string> value;
    } cases[] = {
        {"Analytics", "fb_app_id"},
        {"General", "fps_update_interval", "nan"},
        {"General", "ios_app_id"},
        {"Quenby", "using_quenby", "1"},
        {"Ad", "use_adaptive_banner"},
        {"Ad", "test_devices"},
        {"RemoteConfigs", "duration_cache_expired", "99999999999999999999"},
        {"RemoteConfigs", "auto_run_first_fetch"},
        {"VGS", "max_retry_count", "many"},
        {"Feedback", "api_endpoint"},
        {"PerformanceMonitor", "trace_enabled"},
    };
    for (const auto& [section, key, value] : cases) {
        config = shipped;
        Set(section, key, value);
        Boot();
        Step(5);
        // The long absence and the game-over event reach code that the first frames do not, so a
        // bad setting must be survived there too.
        LeaveFor(100'000);
        process->events.OnGameOverOpen.Raise();
        Step(5);
        EXPECT_TRUE(log.Has('[' + section + "] " + key)) << key;
    }
}

TEST_F(VeltraAppTest, ASecondRootStaysIdleAndLeavesTheFirstInPlace) {
    Boot();
    const VeltraApp* first = VeltraApp::Instance;
    auto& second = process->scene.Root().AddChild("Second").Add<VeltraApp>();
    const Subscription idle = second.OnUpdate.Subscribe([] { ADD_FAILURE(); });
    Step();
    EXPECT_EQ(second.GetAdManager(), nullptr);
    second.Object().Destroy();
    Step();
    EXPECT_EQ(log.Count("Veltra instance is already created!"), 1);
    EXPECT_EQ(VeltraApp::Instance, first);
    process.reset();
    EXPECT_EQ(VeltraApp::Instance, nullptr);
}

TEST_F(VeltraAppTest, FocusAndPauseTogetherMakeOneEventEachWay) {
    Boot();
    std::vector<bool> heard;
    // LeaveFor makes four calls, two for focus and two for pause, yet the listener may hear one
    // change each way.
    const Subscription pause = Root().SubscribeAppPause([&](bool paused) { heard.push_back(paused); });
    LeaveFor(1);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(VeltraAppTest, TheFrameRateIsLowBelowThirtyAndAStoppedClockDoesNotCount) {
    Boot();
    std::vector<bool> heard;
    const Subscription changed = Root().SubscribeAppPerfChanged([&](bool low) { heard.push_back(low); });
    // 200 frames at 29.9 a second last about 6.7 s. The average is cut down to 29, where rounding
    // would give 30.
    Step(200, 1 / 29.9f);
    EXPECT_EQ(Root().AverageFPS(), 29);
    process->scene.Time.Scale = 0;
    Step(10);
    process->scene.Time.Scale = 1;
    // Exactly 30 no longer counts as low, which brings the second event; the ten frames at scale 0
    // must add none.
    Step(200, 1 / 30.0f);
    EXPECT_EQ(Root().AverageFPS(), 30);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(VeltraAppTest, WorkFromAnotherThreadRunsInTheNextFrameUnlessTheRootIsGone) {
    Boot();
    int runs = 0;
    // Joining at once means the job has surely been handed over, so the 0 below shows that it
    // waits for a frame.
    std::jthread([&] { Root().RunOnMainThread([&] { ++runs; }); }).join();
    EXPECT_EQ(runs, 0);
    Root().Object().Destroy();
    const Subscription late = Root().OnUpdate.Subscribe([&] { Root().RunOnMainThread([&] { ++runs; }); });
    Step(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(VeltraAppTest, TheCountryComesFromTheLocale) {
    Boot();
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"FR", "France"}, {"", "United States"}, {"QQ", std::nullopt}};
    for (const auto& [code, name] : cases) {
        Host().device.Says.Facts.CountryCode = code;
        EXPECT_EQ(NativeHelper::GetCountry(Host().device), name);
    }
}

}  // namespace
}  // namespace zorvane
