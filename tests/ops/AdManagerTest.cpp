/*
 * Runs the ad manager against a scripted service: loading and showing of interstitial and rewarded
 * ads, sound and input around them, and the banner's size, place and visibility. The manager asks
 * the service for an ad, the service keeps a record of it, and the test plays the answers through
 * that record. Events are raised on a thread of their own and show their effect after the next
 * step of the scene. Results are read from the completion answers, the log, the outbox and the
 * records.
 */
#include <deque>
#include <thread>

#include "ops/OpsTest.h"
#include "ops/ads/AdManager.h"
#include "ops/ads/AdReporter.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using Kind = AdEvent::Kind;

/// An ad service that does nothing until the test says so, and says it from another thread.
struct ScriptedAds final : Ads {
    // What the manager asked for and did with one ad. It stays after the ad itself is gone, so a
    // test can still raise events on an ad that has been replaced.
    struct Made {
        std::string Unit;
        Handler Tell;
        Int2 Size{0, 0};
        AdRequest Request;
        std::optional<Int2> Position;
        bool Hidden = false;
        int Shows = 0;

        void Raise(Kind what) const {
            // Calls the handler on a new thread and waits for it to return. What the handler
            // passes on to the main thread is still pending then. The value of 1'500'000 appears
            // in analytics as 1.5.
            std::jthread(Tell, AdEvent{what, {1'500'000, "EUR", 2}, {"Coins", 5}}).join();
        }
    };

    struct View final : BannerView {
        // Keeps a reference to its own record in the deque. Adding at the end of a deque leaves
        // references to its elements valid; with a vector, the next ad would break them.
        View(ScriptedAds& ads, Made made) : ads(ads), made(ads.made.emplace_back(std::move(made))) {}

        void Load(const AdRequest& request) override { made.Request = request; }
        void Show() override {
            made.Hidden = false;
            ++made.Shows;
        }
        void Hide() override { made.Hidden = true; }
        void SetPosition(Int2 position) override { made.Position = position; }
        float HeightInPixels() const override { return static_cast<float>(made.Size.y) * ads.scale; }
        std::optional<std::string> MediationAdapterClassName() const override { return ads.network; }

        ScriptedAds& ads;
        Made& made;
    };

    // Reports ready from within the call, so what delay remains before the first load is the
    // manager's own.
    void Initialize(bool, std::function<void()> done) override { done(); }
    void SetSound(bool, float newVolume) override { volume = newVolume; }
    float DeviceScale() const override { return scale; }
    // A height of 60 tells an adaptive banner from the ordinary one of 50.
    Int2 AdaptiveBannerSize(int width) const override { return {width, 60}; }
    std::unique_ptr<BannerView> CreateBanner(const std::string& unit, Int2 size, Handler handler) override {
        return std::make_unique<View>(*this, Made{unit, handler, size});
    }
    // Fullscreen ads use the same view and leave its size at zero.
    std::unique_ptr<Ad> CreateFullscreen(AdFormat, const std::string& unit, Handler handler) override {
        return CreateBanner(unit, {0, 0}, handler);
    }

    std::deque<Made> made;
    std::optional<std::string> network = "Net";
    float scale = 2;
    // Outside the range of a volume, so a test can tell "set to 0" from "not set".
    float volume = -1;
};

class AdManagerTest : public OpsTest, private IFullscreenAdDelegate {
protected:
    void start() {
        // Has to be in place before Boot(), which builds the manager; the delegate can be set only
        // once the root exists.
        options.Instead.ads = &provider;
        Boot();
        Root().FullscreenAdDelegate = this;
        Step(3);
        // Drops what booting sent, so that tests compare just their own traffic.
        Host().outbox.Take();
    }

    // The step matters: the event arrives from another thread and is acted on in the frame that
    // follows.
    void raise(Kind what) {
        latest().Raise(what);
        Step();
    }

    static AdManager& ads() { return *Root().GetAdManager(); }
    // With no ad made yet the index wraps round and at() throws, instead of reading past the end.
    ScriptedAds::Made& latest() { return provider.made.at(provider.made.size() - 1); }

    ScriptedAds provider;
    bool muted = false;
    bool inputActive = true;
    std::vector<bool> answers;
    // Notes the answers in order, so a missing or doubled answer shows up as well as a wrong one.
    AdManager::Completion answer = [this](bool shown) { answers.push_back(shown); };

private:
    bool ShouldMuteVideoAd() const override { return muted; }
    void FullscreenAdSetAppInputActive(bool active) override { inputActive = active; }
};

TEST_F(AdManagerTest, AnInterstitialIsLoadedOnceAndAnswersWhenItHasClosed) {
    Set("Ad", "test_devices", "one;two");
    options.Instead.ads = &provider;
    Boot();
    ads().RequestInterstitial();
    // The service is not ready yet, so the first request is merely noted. After three frames the
    // load is under way, and the same call gets a different warning.
    ads().RequestInterstitial();
    EXPECT_TRUE(log.Has("Interstitial is already requested!"));
    Step(3);
    ads().RequestInterstitial();
    EXPECT_TRUE(log.Has("Waiting for last interstitial response!"));
    // With nothing loaded, the answer is an immediate false, and the load goes on undisturbed.
    ads().ShowInterstitial("early", answer);
    raise(Kind::Loaded);
    ads().RequestInterstitial();
    EXPECT_TRUE(log.Has("Use last interstitial response!"));
    ASSERT_EQ(provider.made.size(), 1u);
    EXPECT_THAT(latest().Request.TestDevices, ElementsAre("one", "two"));

    Host().outbox.Take();
    ads().ShowInterstitial("gameover", answer);
    // Leaving the app while the ad is up is not its end; the second answer comes with Closed.
    raise(Kind::LeavingApplication);
    EXPECT_THAT(answers, ElementsAre(false));
    raise(Kind::Closed);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(Sent(OutboxKind::Attribution), ElementsAre("ub8mkt", "tq2bjs", "zd5hyq", "hx3nqe"));
}

TEST_F(AdManagerTest, TheNextLoadWaitsForThePaidEventOrFiveSeconds) {
    start();
    ads().RequestInterstitial();
    // The first round ends the wait by the paid event, the second by time: 3 seconds are not
    // enough, 2 more make five.
    for (const bool paid : {true, false}) {
        raise(Kind::Loaded);
        ads().ShowInterstitial("gameover", answer);
        raise(Kind::Closed);
        const std::size_t loads = provider.made.size();
        // Accepted but held back, so the number of ads stays the same until the wait is over.
        ads().RequestInterstitial();
        Wait(3);
        EXPECT_EQ(provider.made.size(), loads);
        paid ? raise(Kind::Paid) : Wait(2);
        EXPECT_EQ(provider.made.size(), loads + 1);
    }
    // The very first ad has long been replaced. Its late event must not make the current one look
    // loaded.
    provider.made.front().Raise(Kind::Loaded);
    Step();
    EXPECT_FALSE(ads().IsInterstitialAdLoaded()) << "a replaced ad was heard";
    EXPECT_THAT(
        Sent(OutboxKind::Analytics),
        ElementsAre("veltra_ad_value mediation_adapter_classname=Net kesmo_ad_unit=local-interstitial "
                    "ad_format=interstitial ad_number=1 kesmo_estimated_value=1.5 "
                    "kesmo_value_currency=EUR kesmo_precision_type=2 value=1.5 currency=EUR"));
}

TEST_F(AdManagerTest, AMutedAppRefusesAnAdThatCannotBeSilenced) {
    muted = true;
    // The second number is how often the ad may be shown. For "Net" it is 0: the ad is refused at
    // once with the answer false. The other two names, and an unknown network, are let through
    // with the volume at 0.
    const std::pair<std::optional<std::string>, int> cases[] = {
        {"Net", 0}, {"xoogle", 1}, {"xacebook", 1}, {std::nullopt, 1}};
    for (const auto& [network, shows] : cases) {
        provider.network = network;
        start();
        ads().RequestOtherInterstitial("other");
        raise(Kind::Loaded);
        ads().ShowOtherInterstitialAd("other", "menu", answer);
        EXPECT_EQ(latest().Shows, shows);
        EXPECT_EQ(inputActive, shows == 0);
        EXPECT_EQ(provider.volume, 0);
        // Used up either way, whether it was shown or refused.
        EXPECT_FALSE(ads().IsOtherInterstitialAdLoaded("other"));
    }
    // A single answer: the ads that were shown have not been closed, so they have not answered
    // yet.
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(AdManagerTest, ARewardedAdPaysOutOrGivesTheInputBackWhenItFailsToShow) {
    muted = true;
    start();
    // Counts the reward apart from the answer, since the two arrive through separate callbacks.
    double coins = 0;
    const auto show = [&] {
        ads().ShowRewardedAd(
            "shop", "video", [&](const AdReward& reward) { coins += reward.Amount; }, answer);
    };
    // Nothing has been requested, which gives the first false. Failing to show gives the second.
    show();
    for (const auto& events :
         {std::vector{Kind::FailedToShow}, {Kind::Opening, Kind::Earned, Kind::Paid, Kind::Closed}}) {
        ads().RequestRewardedAd("video");
        // Longer than the five seconds a request may be held back after the previous ad, so that
        // latest() is the new one.
        Wait(6);
        raise(Kind::Loaded);
        show();
        // The app is muted and the network is "Net", which stops an interstitial, but the rewarded
        // ad is shown.
        EXPECT_FALSE(inputActive);
        for (const Kind event : events) raise(event);
        EXPECT_TRUE(inputActive);
    }
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_EQ(coins, 5);
    EXPECT_THAT(Sent(OutboxKind::Analytics),
                ElementsAre("CompleteRewardedAds ad_network=Net kesmo_ad_unit=video",
                            testing::EndsWith("kesmo_precision_type=2")));
}

TEST_F(AdManagerTest, AWaitForALoadSaysHowItEnded) {
    using enum PollFullscreenAdErrorCode;
    start();
    std::vector<PollFullscreenAdErrorCode> codes;
    const auto note = [&](bool, PollFullscreenAdErrorCode code) { codes.push_back(code); };
    // Nobody asked for this unit, so the wait ends at once instead of running without limit.
    Root().StartRoutine(ads().WaitForRewardedAdLoadedAndCallback("unknown", note, 0));
    ads().RequestInterstitial();
    // A timeout of 0 means no limit. The wait of 2 seconds ends with Timeout during the long
    // pause, and the other one holds out until the load fails.
    for (const float timeout : {2.0f, 0.0f})
        Root().StartRoutine(ads().WaitForInterstitialAdLoadedAndCallback(note, timeout));
    Wait(1);
    EXPECT_THAT(codes, ElementsAre(NotRequested));
    Wait(60);
    raise(Kind::FailedToLoad);
    // The failure has cleared the old request, so this starts a new load, and that one succeeds
    // within its time.
    ads().RequestInterstitial();
    Root().StartRoutine(ads().WaitForInterstitialAdLoadedAndCallback(note, 2));
    raise(Kind::Loaded);
    EXPECT_THAT(codes, ElementsAre(NotRequested, Timeout, Failed, Success));
}

TEST_F(AdManagerTest, TheBannersHeightSuitsTheScreen) {
    start();
    // Pixels are divided by the scale before the height is judged. 798 / 2 = 399 still gives 32,
    // while 799 / 2 = 399.5 already gives 50. Height alone does not decide: 2340 / 3 = 780 stays
    // at 50, and 2560 / 2 = 1280 gets 90.
    const struct {
        Int2 pixels;
        float scale, dpi;
        int height;
    } cases[] = {{{1080, 1920}, 3, 300, 50},
                 {{1080, 2340}, 3, 422, 50},
                 {{1600, 2560}, 2, 302, 90},
                 {{480, 798}, 2, 320, 32},
                 {{480, 799}, 2, 320, 50}};
    for (const auto& [pixels, scale, dpi, height] : cases) {
        Host().display.SetSize(pixels);
        Host().display.SetDpi(dpi);
        provider.scale = scale;
        EXPECT_EQ(ads().Banner().CalculateBannerHeight(), height) << pixels.y;
    }
}

TEST_F(AdManagerTest, NewPaddingsRecreateAndMoveTheBanner) {
    Set("Ad", "enable_padding_banner", "true");
    for (const int height : {50, 60}) {
        Set("Ad", "use_adaptive_banner", TextOf(height == 60));
        provider.made.clear();
        start();
        Host().display.SetSafeArea({{0, 40}, {720, 1240}});
        BannerAd& banner = ads().Banner();
        banner.RequestBanner();
        banner.RequestBanner();
        // Same unit and no padding, so nothing has changed and the view is kept.
        banner.RefreshBannerConfigs("local-banner", {0, 0}, height != 60);
        ASSERT_EQ(provider.made.size(), 1u);
        EXPECT_EQ(latest().Position, std::nullopt);
        // The top edge of the banner, measured from the bottom of the screen: 40 pixels below the
        // safe area plus the height at two pixels a unit.
        EXPECT_EQ(banner.BannerPositionInPixels(), Float2(0, 40 + 2 * height));

        banner.RefreshBannerConfigs("new", {20, 10}, false);
        EXPECT_EQ(latest().Unit, "new");
        EXPECT_EQ(latest().Size, Int2(320, height));
        // Given in units from the top of the safe area, which is 1200 / 2 = 600 high. For a height
        // of 50 this is 600 - 50 - 10 = 540, and the matching top edge in pixels is 40 + 2 * 60 =
        // 160.
        EXPECT_EQ(latest().Position, Int2(20, 600 - height - 10));
        EXPECT_EQ(banner.BannerPositionInPixels(), Float2(40, 40 + 2 * (height + 10)));
    }
}

TEST_F(AdManagerTest, ABannerThatWaitedForTheAdServiceStaysRequestedUntilItsFirstAnswer) {
    // A banner asked for before the service is ready counts as requested until its first answer,
    // and new settings do not replace it. One asked for later counts as created and is replaced at
    // once, which makes a second view.
    const struct {
        bool early;
        Kind answer;
        const char* warning;
        std::size_t views;
    } cases[] = {{true, Kind::Loaded, "Banner ad has been already requested!", 1},
                 {true, Kind::FailedToLoad, "Banner ad has been already requested!", 1},
                 {false, Kind::Loaded, "Banner ad has been already created!", 2}};
    // Here `answer` is the event to raise and hides the fixture's callback of the same name.
    for (const auto& [early, answer, warning, views] : cases) {
        provider.made.clear();
        options.Instead.ads = &provider;
        Boot();
        if (!early) Step(3);
        int refreshes = 0;
        // Kept in a variable because the subscription lasts only as long as this object.
        const Subscription refreshed =
            Root().GetAdEvents()->evtBannerAdRefresh.Subscribe([&](auto&) { ++refreshes; });
        BannerAd& banner = ads().Banner();
        banner.RequestBanner();
        Step();
        ASSERT_EQ(provider.made.size(), 1u);
        log.Clear();
        banner.RequestBanner();
        // Counts the part common to both warnings, so that the wrong one cannot slip in next to
        // the right one.
        EXPECT_EQ(log.Count("Banner ad has been already"), 1);
        EXPECT_TRUE(log.Has(warning)) << warning;
        banner.RefreshBannerConfigs("new", {0, 0}, false);
        ASSERT_EQ(provider.made.size(), views);
        EXPECT_EQ(latest().Unit, early ? "local-banner" : "new");

        raise(answer);
        EXPECT_EQ(banner.IsBannerAdActive(), answer == Kind::Loaded);
        EXPECT_FALSE(latest().Hidden);
        EXPECT_EQ(refreshes, answer == Kind::Loaded ? 1 : 0);
        banner.RefreshBannerConfigs("newer", {0, 0}, false);
        // Failure ends the request just as success does; after either, new settings take effect at
        // once.
        EXPECT_EQ(provider.made.size(), views + 1) << "the answer ends the request";
    }
}

TEST_F(AdManagerTest, TheBannerShowsOnlyWhileNothingHidesIt) {
    Set("Ad", "ios_hide_banner_ad_when_app_low_perf", "true");
    Set("General", "enable_fps_counter", "false");
    start();
    // Comes before there is a banner, so it has to be remembered and applied to the one requested
    // a second later.
    ads().DeactiveBannerAd();
    Root().StartRoutine(ads().Banner().WaitRequestBanner(1));
    Wait(2);
    Root().ProcessAppPerfChanged(true);
    Root().ProcessAppPerfChanged(false);
    Root().StartRoutine(ads().Banner().LazyResumeBanner());
    Wait(1);
    // Low performance begins again before the banner is activated. One reason to hide gives way to
    // another, and ActiveBannerAd() alone must not show it.
    Root().ProcessAppPerfChanged(true);
    ads().ActiveBannerAd();
    EXPECT_EQ(latest().Shows, 0);
    // The last reason is gone, and now the banner appears without a further call.
    Root().ProcessAppPerfChanged(false);
    EXPECT_FALSE(latest().Hidden);
}

TEST_F(AdManagerTest, ABannersEarlyPaymentWaitsForItsNetworkAndOfflineFailuresAreNoNews) {
    start();
    int failures = 0;
    const Subscription failed =
        Root().GetAdEvents()->evtBannerAdFailedToLoad.Subscribe([&](auto&) { ++failures; });
    ads().RequestBanner();
    // Offline, a failure is expected and stays silent. Online, it raises the event and is sent to
    // analytics, once in all.
    for (const bool online : {false, true}) {
        Host().device.Says.Online = online;
        raise(Kind::FailedToLoad);
    }
    EXPECT_EQ(failures, 1);
    // Raised without a step, so Loaded and Paid are both waiting when the next frame begins. The
    // payment must still be reported with the network's name.
    latest().Raise(Kind::Loaded);
    raise(Kind::Paid);
    raise(Kind::Opening);
    EXPECT_THAT(Sent(OutboxKind::Analytics),
                ElementsAre("LoadBannerFailed",
                            testing::StartsWith("veltra_ad_value mediation_adapter_classname=Net "),
                            "ClickBannerAds ad_network=Net kesmo_ad_unit=local-banner"));

    // The number of paid banners survives a restart one hour on and begins at 0 again after 24.
    for (const auto& [hours, paidToday] : {std::pair{1, 1}, {24, 0}}) {
        Boot(std::chrono::hours(hours));
        EXPECT_EQ(Prefs().GetInt("BANNER_AD_PAID_NUMBER"), paidToday);
    }
}

}  // namespace
}  // namespace zorvane
