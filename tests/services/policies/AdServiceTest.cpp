/*
 * Checks when ads may appear by running the whole game with local ads and reading the outbox and
 * the log. StartWith plants a stored play time and restarts, and Ready lets the interstitial load
 * and empties both records. Sent takes out what it returns, so each check sees what has gone out
 * since the one before.
 */
#include "platform/local/LocalAds.h"
#include "services/ServiceTest.h"

namespace zorvane {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class AdServiceTest : public ServiceTest {
protected:
    /// Starts a run on a stored play time.
    void StartWith(float playedSeconds) {
        // The first run is there to give a preference store to write to. The value goes in after
        // Quit, so nothing saved on quitting replaces it, and is flushed before the harness is
        // dropped, so that the second Start finds it.
        Start();
        game->Quit();
        Prefs().SetFloat("AdServiceTotalPlayTime", playedSeconds);
        Prefs().Flush();
        game.reset();
        Start();
    }

    /// Lets the interstitial load, and forgets what has gone out.
    void Ready() {
        game->Wait(6);
        Sent(OutboxKind::Ad);
        log.Clear();
    }
};

TEST_F(AdServiceTest, TheBannerWaitsForTheAppTimeOfEveryRunToPassTheMinimum) {
    StartWith(890);
    EXPECT_THAT(Sent(OutboxKind::Ad), ElementsAre("interstitial_load unit=local-interstitial"));
    game->Wait(5);
    game->Pause();
    game->Resume();
    EXPECT_NEAR(Prefs().GetFloat("AdServiceTotalPlayTime"), 895, 0.1);

    Start();
    // 895 stored seconds plus 4.9 make 899.9, just short of 900, and 0.2 more pass it. The 30
    // seconds after that are not added, for the total still reads about 900 at the end.
    game->Wait(4.9f);
    EXPECT_THAT(Sent(OutboxKind::Ad), Not(Contains("banner_load unit=local-banner")));
    game->Wait(0.2f);
    game->Wait(30);
    EXPECT_THAT(Sent(OutboxKind::Ad), Contains("banner_load unit=local-banner"));
    EXPECT_EQ(log.Count("ShowBanner"), 1);
    game->Pause();
    EXPECT_NEAR(Prefs().GetFloat("AdServiceTotalPlayTime"), 900, 0.1);
}

TEST_F(AdServiceTest, ALaterRunPastTheMinimumShowsTheBannerAtOnce) {
    StartWith(1000);
    EXPECT_THAT(Sent(OutboxKind::Ad), Contains("banner_load unit=local-banner"));
    EXPECT_FALSE(log.Has("ShowBanner"));
}

TEST_F(AdServiceTest, AStoredPlayTimeThatIsNoLengthOfTimeCountsFromZero) {
    for (const float stored :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -5.0f}) {
        StartWith(stored);
        EXPECT_TRUE(log.Has("is no length of time")) << stored;
        EXPECT_THAT(Sent(OutboxKind::Ad), Not(Contains("banner_load unit=local-banner"))) << stored;
    }
}

TEST_F(AdServiceTest, InterstitialsAreAMinuteApartFromStartUpAndFromEachAttempt) {
    StartWith(1000);
    Ready();
    Events().OnPreShowingGameOverPopup.Raise();
    EXPECT_TRUE(log.Has("Not enough time between ad shows"));
    EXPECT_THAT(Sent(OutboxKind::Ad), IsEmpty());

    Pass(61s);
    Events().OnHomeButtonPressed.Raise();
    game->Step();
    EXPECT_THAT(Sent(OutboxKind::Ad), ElementsAre("interstitial_show unit=local-interstitial"));
    game->platform.providers.ads.CloseCard();
    game->Wait(6);  // The next load waits for the shown ad's revenue report.
    EXPECT_THAT(Sent(OutboxKind::Ad), ElementsAre("interstitial_close unit=local-interstitial",
                                                  "interstitial_load unit=local-interstitial"));

    log.Clear();
    // Thirty seconds after the shown ad is too soon again. The total still reads 1000 although
    // this run has waited twelve seconds, so time past the minimum is not added.
    Pass(30s);
    Events().OnHomeButtonPressed.Raise();
    EXPECT_TRUE(log.Has("Not enough time between ad shows"));
    EXPECT_TRUE(log.Has("[AdService] totalPlayedTime: 1000"));
}

TEST_F(AdServiceTest, BeforeTheMinimumNoInterstitialShowsAndNoSpacingIsSpent) {
    Start();
    Ready();
    Pass(61s);
    Events().OnHomeButtonPressed.Raise();
    game->Step();
    // A minute has passed, so spacing is not what holds the ad back; the log names the 900-second
    // minimum instead.
    EXPECT_TRUE(log.Has("[AdService] minPlayTime: 900"));
    EXPECT_FALSE(log.Has("Not enough time between ad shows"));
    EXPECT_THAT(Sent(OutboxKind::Ad), IsEmpty());
}

}  // namespace
}  // namespace zorvane
