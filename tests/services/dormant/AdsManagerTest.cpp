/*
 * Runs the ads manager of a real game against a pretend network that listens to the service
 * events. Requests go in through the game's events, the pretend network counts them and answers as
 * told, and the tests raise the network's own events to report rewards, failures and closings. The
 * network has to be bound before the manager's Init, which already asks for a banner and loads one
 * ad of each kind.
 */
#include "engine/scene/Scene.h"
#include "services/ServiceTest.h"
#include "services/core/ServiceEvents.h"
#include "services/dormant/ads/AdsManager.h"
#include "shell/save/GameReward.h"
#include "shell/save/SaveGameManager.h"

namespace zorvane {
namespace {

using namespace std::chrono_literals;

/// A network bound to the service events, which counts what it is asked and answers as it is told.
struct BoundAds {
    // The handlers hold a pointer to this object, so it must not be moved or copied while they are
    // bound. The tests keep it in a unique_ptr.
    explicit BoundAds(ServiceEvents& events) {
        subscriptions.Add(events.RequestBanner, [this] { asked += "banner "; });
        subscriptions.Add(events.ShowBanner, [this] { asked += "show "; });
        subscriptions.Add(events.StopShowBanner, [this] { asked += "stop "; });
        subscriptions.Add(events.RequestInterstitial, [this] { ++interstitialLoads; });
        subscriptions.Add(events.RequestRewardedVideo, [this] { ++videoLoads; });
        subscriptions.Add(events.IsInterstitialAvailable, [] { return false; });
        subscriptions.Add(events.ShowInterstitial, [this] { return willShow; });
        subscriptions.Add(events.ShowRewardedVideo, [this] { return willShow; });
    }

    bool willShow = true;
    std::string asked;
    int interstitialLoads = 0;
    int videoLoads = 0;
    // Declared last and so destroyed first: the handlers are gone before the members they write
    // to.
    Subscriptions subscriptions;
};

class AdsManagerTest : public ServiceTest {
protected:
    AdsManagerTest() {
        Start();
        ads = std::make_unique<BoundAds>(Service());
        Locator().AdsMgr->Init();
    }

    static ServiceEvents& Service() { return *Locator().ServiceE; }
    static AdsManager& Manager() { return *Locator().AdsMgr; }
    static int Coins() { return Locator().SaveGameMgr->SavedPack().SaveData.Coin(); }
    static bool AskVideo(int coins) {
        return Events().RequestShowRewardedVideo.Ask(coins, "Shop", RewardType::COIN);
    }
    static bool AskInterstitial() { return Events().RequestShowInterstitialAd.Ask(); }

    std::unique_ptr<BoundAds> ads;
};

TEST_F(AdsManagerTest, AWatchedVideoPaysWhatWasAskedForOnTheNextFrame) {
    EXPECT_EQ(ads->asked, "banner ");
    const int coins = Coins();
    ASSERT_TRUE(AskVideo(30));
    ASSERT_TRUE(AskVideo(40));
    // The amount and name the network reports are ignored. The rewards come out as 40, the latest
    // request, then 30, then 20 for the one nobody asked for, 90 in all.
    Service().OnEarnVideoRewarded.Raise("net", "gems", 999);
    Service().OnEarnVideoRewarded.Raise("net", "gems", 999);
    Service().OnEarnVideoRewarded.Raise("net", "gems", 999);
    // Nothing is paid inside the event itself, only when the next frame runs.
    EXPECT_EQ(Coins(), coins);
    game->Step();
    EXPECT_EQ(Coins(), coins + 40) << "the latest request, one reward a frame";
    EXPECT_TRUE(IsOpen(SceneType::POPUP_COIN));
    EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"40", "SUCCESS"}));
    game->Step(2);
    EXPECT_EQ(Coins(), coins + 40 + 30 + 20) << "with nothing asked for, twenty coins";

    ads->willShow = false;
    EXPECT_FALSE(AskVideo(30));
    // With no network bound at all, asking gives the same refusal.
    ads.reset();
    EXPECT_FALSE(AskVideo(30));
}

TEST_F(AdsManagerTest, FailedLoadsAreRetriedLaterAndLaterEvenWithTimeStopped) {
    // Stops scaled game time, so the retries have to run on unscaled time to happen at all.
    game->app.GetScene().Time.Scale = 0;
    // Each failure in a row waits this long before the next load, not less.
    const auto retries = [&](Event<>& failed, const int& loads, std::initializer_list<float> waits) {
        for (const float wait : waits) {
            const int before = loads;
            failed.Raise();
            game->Wait(wait - 0.1f);
            EXPECT_EQ(loads, before) << wait;
            game->Wait(0.2f);
            EXPECT_EQ(loads, before + 1) << wait;
        }
    };
    EXPECT_EQ(ads->videoLoads, 1);
    // The waits grow with the square of the failures in a row: 12 times 1, 4 and 9.
    retries(Service().OnRewardVideoFailedToLoad, ads->videoLoads, {12, 48, 108});
    Service().OnRewardVideoClosed.Raise("");
    // One load from Init, three retries and one for the closed video make five. The closing also
    // ends the row, so the next wait is 12 again.
    EXPECT_EQ(ads->videoLoads, 5);
    retries(Service().OnRewardVideoFailedToLoad, ads->videoLoads, {12});

    EXPECT_EQ(ads->interstitialLoads, 1);
    // These grow evenly, by 15 seconds for each failure.
    retries(Service().OnInterstitialFailedToLoad, ads->interstitialLoads, {15, 30});
    game->platform.device.Says.Online = false;
    // Offline, the wait is a flat five seconds and doesn't grow.
    retries(Service().OnInterstitialFailedToLoad, ads->interstitialLoads, {5, 5});
}

TEST_F(AdsManagerTest, InterstitialsAreThirtySecondsApart) {
    EXPECT_FALSE(AskInterstitial()) << "none in the first thirty seconds";
    Pass(30s);
    EXPECT_TRUE(AskInterstitial());
    Pass(29s);
    EXPECT_FALSE(AskInterstitial());
    // Together with the 29 seconds before, this makes exactly 30, which is enough.
    Pass(1s);
    ads->willShow = false;
    EXPECT_FALSE(AskInterstitial());
    ads->willShow = true;
    EXPECT_TRUE(AskInterstitial()) << "a refusal does not count as a show";

    Service().OnInterstitialClosed.Raise("");
    EXPECT_EQ(ads->interstitialLoads, 2);
}

TEST_F(AdsManagerTest, WithoutAdsOnlyTheVideosStay) {
    Manager().ShowBanner();
    Manager().SetIsRemoveAds(true);
    Manager().SetIsRemoveAds(true);
    Manager().ShowBanner();
    // Well past the thirty seconds, so the refusal comes from the removed ads and not from the
    // spacing.
    Pass(60s);
    EXPECT_FALSE(AskInterstitial());
    EXPECT_TRUE(AskVideo(5));
    Manager().RefreshRemoveAdsStatus();
    Manager().ShowBanner();
    // Init gave the first "banner", the first call "show" and the removal "stop". The repeated
    // removal and the call made while ads were off add nothing, and the last two calls give
    // "banner show".
    EXPECT_EQ(ads->asked, "banner show stop banner show ");
}

TEST_F(AdsManagerTest, ALaterSessionOpensWithAnInterstitial) {
    int shown = 0;
    // Counts each request to show and answers yes to it.
    const Subscription counted = Service().ShowInterstitial.Subscribe([&] { return ++shown > 0; });
    Events().OnGameReadyOrder.Raise(3);
    EXPECT_EQ(shown, 0) << "not before thirty seconds";

    Start();
    ads = std::make_unique<BoundAds>(Service());
    // The new game has its own service events, so the network and the counter are bound again. The
    // count itself carries on.
    const Subscription countedAgain = Service().ShowInterstitial.Subscribe([&] { return ++shown > 0; });
    Manager().Init();
    Pass(31s);
    // All five raises together bring just one interstitial.
    for (const int order : {0, 1, 2, 3, 3}) Events().OnGameReadyOrder.Raise(order);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace zorvane
