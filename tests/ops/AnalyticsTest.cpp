/*
 * Boots the game's services, feeds them events, time away and stored preferences, and judges the
 * analytics and attribution agents by what lands in the outbox. Sent hands each entry over once,
 * so a later check sees only what came since the one before. The tests move the clock themselves,
 * which makes limits on sessions and days exact. install and milestones serve the tests that watch
 * the second attribution agent.
 */
#include "ops/OpsTest.h"
#include "ops/analytics/AnalyticsManager.h"
#include "ops/analytics/AttributionAgent.h"
#include "ops/dormant/SecondAttributionAgent.h"
#include "screens/lessons/TutorialStep.h"
#include "services/core/ServiceEvents.h"

namespace zorvane {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class AnalyticsTest : public OpsTest {
protected:
    static AnalyticsManager& analytics() { return *Root().GetAnalyticsManager(); }

    /// A first run, with an agent that shows every milestone in the outbox.
    void install() {
        // The process ends before its data directory is removed, so nothing is still using the
        // files. The last Take drops what the start itself sent.
        process.reset();
        std::filesystem::remove_all(dataDir.Path());
        Boot();
        analytics().AddAgent(std::make_unique<SecondAttributionAgent>(Host().providers.secondAttribution,
                                                                      "app", "key", true, 30));
        Step(3);
        Host().outbox.Take();
    }

    // Cuts off the seven characters of "second/". Entries that go on with "show" are left out, so
    // that the list holds milestones alone.
    std::vector<std::string> milestones() {
        std::vector<std::string> names;
        for (const std::string& line : Sent(OutboxKind::Attribution)) {
            if (line.starts_with("second/") && !line.starts_with("second/show"))
                names.push_back(line.substr(7));
        }
        return names;
    }
};

TEST_F(AnalyticsTest, UserPropertiesAreReportedWhenTheyAreNews) {
    Boot();
    Step(3);
    EXPECT_THAT(Sent(OutboxKind::Analytics),
                ElementsAre("SetUserProperty Device=Phone_360_640", "SetUserProperty LimitedAdTracking=False",
                            "SetUserProperty JoinDate=20260106", "SetUserProperty Version=1.1.2"));
    EXPECT_EQ(Prefs().GetString("LAST_OPEN_DATE"), "6012026");
    EXPECT_TRUE(analytics().IsFirstOpen());

    // One second short of the 1800 that start a new session, so the count stays at 1 and nothing
    // is sent again.
    LeaveFor(1799);
    Step(3);
    EXPECT_THAT(Sent(OutboxKind::Analytics), IsEmpty());
    EXPECT_EQ(analytics().SessionCount(), 1);

    options.DeviceSays.Advertising.Error = "refused";
    // The clock starts at 10:00 UTC on 6 January; half an hour away plus 14 hours passes midnight,
    // which makes one retained day in less than 24 hours.
    Boot(14h);
    Step(3);
    EXPECT_THAT(Sent(OutboxKind::Analytics),
                ElementsAre("SetUserProperty LimitedAdTracking=True", "SetUserProperty RetainedDays=1"));
    EXPECT_EQ(analytics().SessionCount(), 2);
    EXPECT_FALSE(analytics().IsFirstOpen());
}

TEST_F(AnalyticsTest, TheSecondSessionIsAMilestoneWhenItComesSoon) {
    // The hours amount to one, two and three full days. A return on day 1 earns both
    // second-session names, on day 2 only the d2 one and on day 3 neither.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {30, {"retained_user_day_1", "open_2nd_session_d1", "open_2nd_session_d2"}},
        {60, {"open_2nd_session_d2"}},
        {80, {"retained_user_day_3"}},
    };
    for (const auto& [hours, expected] : cases) {
        install();
        LeaveFor(hours * 3600);
        // Opens a third session, which must add nothing.
        LeaveFor(1800);
        EXPECT_THAT(milestones(), ElementsAreArray(expected)) << hours;
    }
}

TEST_F(AnalyticsTest, CountsReachTheirMilestonesOnce) {
    install();
    // Eleven games pass the marks at 3, 5 and 10; the eleventh shows that none is sent twice. Each
    // mark gives one entry per attribution agent.
    for (int i = 0; i < 11; ++i) process->events.OnGameOverOpen.Raise();
    process->events.OnTutorialStepFinish.Raise(TutorialStep{});
    EXPECT_THAT(Sent(OutboxKind::Attribution),
                ElementsAre("hz5dna", "second/finish_3rd_game", "rb3wyk", "second/finish_5th_games", "mt6qzh",
                            "second/finish_10th_games", "kw2fbe", "second/finish_tutorial"));

    // Four days are too late for the second-session milestones, yet within the seven days that
    // count for the ads.
    Host().clock.Shift(4 * 24 * 3600);
    for (int i = 0; i < 51; ++i) analytics().LogShowInterstitialAd();
    // The install is session 1, so the ninth return opens the 10th and the fourteenth the 15th.
    for (int i = 0; i < 14; ++i) LeaveFor(1800);
    EXPECT_THAT(milestones(),
                ElementsAre("view_50_inters_in_7_days", "start_10th_session", "start_15th_session"));
}

TEST_F(AnalyticsTest, TheFirstOpenDateSurvivesOldFormatsAndNonsense) {
    // With inUnixSeconds 1 the text is read as seconds, with 0 as a date in UTC, month first:
    // "3/7/2024" is 7 March. Unusable seconds give 0, while an unusable date gives the current
    // time, 1767693600.
    const struct {
        const char* stored;
        int inUnixSeconds;
        std::int64_t expected;
    } cases[] = {
        {"1700000000", 1, 1700000000},          {"soon", 1, 0},
        {"9223372036854775807", 1, 0},          {"3/7/2024 2:30:00 PM", 0, 1709821800},
        {"2024-03-07T14:30:00", 0, 1709821800}, {"2024-13-40", 0, 1767693600},
    };
    for (const auto& row : cases) {
        Boot(0s, [&](Preferences& prefs) {
            prefs.SetString("FIRST_OPEN_DATE_HALVORN", row.stored);
            prefs.SetInt("UPDATE_DATETIME_DATA", row.inUnixSeconds);
            // Extremes on purpose: subtracting this time or adding one to this count in plain
            // signed arithmetic would overflow.
            prefs.SetString("ENTER_BACKGROUND_START_TIME", "-9223372036854775808");
            prefs.SetInt("SESSION_COUNT", INT32_MAX);
        });
        Step(3, 0);
        EXPECT_EQ(analytics().FirstOpenDate().time_since_epoch().count(), row.expected) << row.stored;
    }
}

TEST_F(AnalyticsTest, ThePrimaryAgentQueuesUntilItsServiceIsReady) {
    Boot();
    // Called in the order screen, property, events, but sent after the first step as events,
    // property, screen. The empty Take before Step shows that nothing leaves early.
    analytics().TrackSceneName("Menu", "Screen");
    analytics().SetUserProperty("Mood", "good");
    analytics().TrackEvent("one");
    analytics().TrackEventWithParameters("two", {{"n", 5}, {"x", 0.5}, {"flag", true}});
    analytics().TrackUAEvent("not general");
    EXPECT_THAT(Host().outbox.Take(), IsEmpty());
    Step();
    const auto items = Host().outbox.Take();
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[0].Name, "one");
    EXPECT_EQ(items[1].Params, (Parameters{{"n", 5}, {"x", 0.5}, {"flag", "True"}}));
    EXPECT_EQ(items[2].Name, "SetUserProperty");
    EXPECT_EQ(items[3].Name, "SetCurrentScreen");
}

TEST_F(AnalyticsTest, TheSecondaryAgentSendsTextOnNewEnoughSystems) {
    Set("Quenby", "using_quenby", "true");
    // Level 22 sends nothing; 23 sends at once, without a step, and turns 0.5 into text.
    for (const int apiLevel : {22, 23}) {
        options.DeviceSays.Facts.ApiLevel = apiLevel;
        Boot();
        analytics().TrackEventWithParameters("event", {{"x", 0.5}});
        const std::vector<OutboxItem> expected{
            {OutboxKind::Analytics, "secondary/Start", {{"continue_session_ms", 1'800'000}}},
            {OutboxKind::Analytics, "secondary/event", {{"x", "0.5"}}}};
        EXPECT_EQ(Host().outbox.Take(), apiLevel == 23 ? expected : std::vector<OutboxItem>());
    }
}

TEST_F(AnalyticsTest, AttributionCatchesUpOnceAndGreetsTheThirdStart) {
    Boot(0s, [](Preferences& prefs) {
        prefs.SetInt("TrackingGameplayGameNumber", 10);
        prefs.SetInt("TrackingTutorialCurrentStep", 5);
    });
    // Ten stored games send the tokens of the third and the fifth, but not mt6qzh, which goes with
    // the tenth when it is played.
    EXPECT_THAT(Sent(OutboxKind::Attribution), ElementsAre("hz5dna", "rb3wyk", "kw2fbe"));
    for (const int start : {2, 3, 4}) {
        Boot();
        // The comparison serves as the list's length: one token on the third start, none on the
        // others.
        EXPECT_EQ(Sent(OutboxKind::Attribution), std::vector<std::string>(start == 3, "qk7tmb"));
    }
    EXPECT_EQ(Prefs().GetInt("NumberOpenGame"), 3);

    ServiceEvents hub;
    process->global.ServiceE = &hub;
    // The subscriptions last as long as these locals. The service counts as available only once
    // both events have a handler.
    const Subscription one = hub.TrackEvent.Subscribe([](auto&&...) {});
    EXPECT_FALSE(AttributionAgent::IsServiceAvailable());
    const Subscription both = hub.TrackEventNoParam.Subscribe([](auto&&...) {});
    EXPECT_TRUE(AttributionAgent::IsServiceAvailable());
}

TEST_F(AnalyticsTest, EitherAttributionServiceCanNameTheMediaSource) {
    struct Campaign final : Attribution, SecondAttribution {
        void Start(Attribution::Settings given) override { settings = std::move(given); }
        void TrackEvent(std::string_view) override {}
        AttributionSource Source() const override { return {.Network = "Billboard"}; }
        void SetConversionHandler(std::function<void(std::string)> handler) override { convert = handler; }
        void Start(const SecondAttribution::Settings&) override {}
        void SendEvent(std::string_view, const TextParameters&) override {}

        Attribution::Settings settings;
        std::function<void(std::string)> convert;
    } campaign;
    options.Instead = {.attribution = &campaign, .secondAttribution = &campaign};
    Set("Analytics", "fb_app_id", "77");
    Boot();
    EXPECT_EQ(campaign.settings.AppToken, "tmk4xbzq7hpn");
    campaign.settings.AttributionChanged(campaign.Source());
    campaign.settings.SessionFailure({.Message = "late"});
    Step();
    EXPECT_THAT(Sent(OutboxKind::Analytics), Contains("SetUserProperty Mediasource=Billboard"));
    EXPECT_TRUE(log.Has("Network: Billboard") && log.Has("WillRetry: False") && !log.Has("Campaign: "));

    // Each row starts from the label the previous one left. A media source equal to fb_app_id
    // becomes "Facebook Ads"; a later launch and broken JSON change nothing, while a status that
    // is not text clears the label.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"is_first_launch":true,"af_status":"Organic"})", "Organic"},
        {R"({"is_first_launch":true,"af_status":"Non-organic","media_source":"77"})", "Facebook Ads"},
        {R"({"is_first_launch":true,"af_status":"Non-organic","media_source":"Radio"})", "Radio"},
        {R"({"is_first_launch":false,"af_status":"Organic"})", "Radio"},
        {"[{", "Radio"},
        {R"({"is_first_launch":true,"af_status":7})", ""},
    };
    for (const auto& [json, label] : cases) {
        campaign.convert(json);
        Step();
        EXPECT_EQ(Prefs().GetString("HALVORN_MEDIASOURCE"), label) << json;
    }
    EXPECT_THAT(Sent(OutboxKind::Analytics), Contains("SetUserProperty Mediasource=Radio").Times(1));
    // campaign is a local and dies before the fixture's process, which points to it, so the
    // process must end first.
    process.reset();
}

}  // namespace
}  // namespace zorvane
