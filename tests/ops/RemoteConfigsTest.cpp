/*
 * Boots the library against a loopback server and judges from the log and the ad manager what was
 * fetched, when it was applied and how long the loop waits before it asks again. The fixture
 * points api_endpoint at the server, so a test sets the server's answer before Boot. What one run
 * fetches lands in a cache in the data directory, and a later Boot in the same test reads it from
 * there.
 */
#include "ops/OpsTest.h"
#include "ops/ads/AdManager.h"

namespace zorvane {
namespace {

class RemoteConfigsTest : public OpsTest {
protected:
    RemoteConfigsTest() { Set("RemoteConfigs", "api_endpoint", server.Url("/values")); }

    static AdManager& ads() { return *Root().GetAdManager(); }
    // Boot clears the log, so this counts the fetches of the current run alone.
    int fetches() const { return log.Count("FetchRemotConfigsAsync"); }

    LoopbackServer server;
};

TEST_F(RemoteConfigsTest, WhatOneRunFetchesTheNextApplies) {
    server.Answer("/values",
                  {200, R"({"banner_ad_id":"","interstitial_ad_id":"remote","padding_banner_x_value":20,
                                       "padding_banner_y_value":"tall","other":[{}]})"});
    Boot();
    ASSERT_TRUE(UntilLogged("=> ActivateFetched!"));
    EXPECT_EQ(ads().InterstitialAdId(), "local-interstitial");

    for (const bool padded : {false, true}) {
        Set("Ad", "enable_padding_banner", TextOf(padded));
        Boot();
        ASSERT_TRUE(UntilLogged("=> ActivateFetched!"));
        EXPECT_EQ(ads().InterstitialAdId(), "remote");
        EXPECT_EQ(ads().Banner().BannerAdId(), "local-banner");
        // The 20 is the fetched x. The fetched y is the text "tall", not a number, so y stays 0;
        // with padding switched off, x is 0 as well.
        EXPECT_EQ(ads().Banner().Padding(), Int2(padded ? 20 : 0, 0));
    }
    EXPECT_EQ(server.Requests("/values").size(), 1u) << "the cache was still good";

    server.Answer("/values", {200, "garbage"});
    // Two frames of 43200 s, the usual life of the cache, make the loop ask again and meet the
    // garbage. The next boot must still find the older good values.
    Step(2, 43200);
    ASSERT_TRUE(UntilLogged("failed with reason: Error"));
    Boot();
    Step();
    EXPECT_EQ(ads().InterstitialAdId(), "remote");

    files.Write("remote-values.cache", "12\n{");
    Boot();
    Step();
    EXPECT_EQ(ads().InterstitialAdId(), "local-interstitial");
}

TEST_F(RemoteConfigsTest, OneLoopRetriesAfterAWaitThatSuitsTheFailure) {
    const std::pair<LoopbackServer::Reply, int> cases[] = {{{500, "{}"}, 300},
                                                           {{200, "[1]"}, 300},
                                                           {{.How = LoopbackServer::Manner::Dropped}, 300},
                                                           {{429}, 1800}};
    for (const auto& [reply, wait] : cases) {
        server.Answer("/values", reply);
        Boot();
        ASSERT_TRUE(UntilLogged(fmt::format("Waiting for next fetch time: {}s", wait)));
        // Half an hour away counts toward no wait. With a wait of 300 s, another 299 s of frames
        // still show one fetch, and the 2 s step brings the second.
        LeaveFor(1800);
        Wait(wait - 1);
        EXPECT_EQ(fetches(), 1);
        Step(1, 2);
        EXPECT_EQ(fetches(), 2);
        EXPECT_FALSE(Prefs().HasKey("REMOTE_CONFIGS_EXISTED"));
    }
}

TEST_F(RemoteConfigsTest, AWaitOfNoLengthIsRefusedOnceAndTheUsualWaitTakesItsPlace) {
    const struct {
        const char* key;
        const char* value;
        int wait;
        bool refused;
    } cases[] = {
        // Failures first: once a fetch has succeeded, its values stay good until the cache expires.
        {"duration_retry_next_fetch", "0", 300, true},  {"duration_retry_next_fetch", "-1", 300, true},
        {"duration_retry_next_fetch", "45", 45, false}, {"duration_cache_expired", "0", 43200, true},
        {"duration_cache_expired", "-5", 43200, true},  {"duration_cache_expired", "60", 60, false}};
    const std::string shipped = config;
    for (const auto& [key, value, wait, refused] : cases) {
        // Set edits the member text, so without this reset the changes of earlier cases would pile
        // up.
        config = shipped;
        Set("RemoteConfigs", key, value);
        // The retry wait follows a failed fetch and the cache's wait a good one, so the key under
        // test decides whether the server answers 500 or 200.
        const bool afterFailure = std::string_view(key) == "duration_retry_next_fetch";
        server.Answer("/values", {afterFailure ? 500 : 200, "{}"});
        Boot();
        const auto waiting = afterFailure ? "next fetch time" : "cached expired";
        ASSERT_TRUE(UntilLogged(fmt::format("Waiting for {}: {}s", waiting, wait))) << key << " = " << value;
        Step(10);
        EXPECT_EQ(fetches(), 1) << key << " = " << value;
        EXPECT_EQ(log.Count(fmt::format("{} must be more than 0 seconds, not {};", key, value)),
                  refused ? 1 : 0)
            << key << " = " << value;
    }
}

TEST_F(RemoteConfigsTest, TheFirstFetchCanBeLeftToTheGame) {
    Set("RemoteConfigs", "auto_run_first_fetch", "false");
    Boot();
    int asked = 0;
    // Boot runs no frame, so subscribing after it still comes before the first update.
    const Subscription ask = Root().ShouldRunFirstFetchRemoteConfigs.Subscribe([&] { ++asked; });
    Step(5);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(fetches(), 0);
}

}  // namespace
}  // namespace zorvane
