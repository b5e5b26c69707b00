/*
 * Drives the extra tracking handlers through sessions, coins, bonuses and player age, and compares
 * what reaches a provider as lines of text. Wire has to come first, because it starts the game
 * whose events BindProvider subscribes to. Whether the provider is bound before or after the
 * events is part of the test: the session events raised without one are held and delivered once it
 * is there.
 */
#include "engine/scene/Scene.h"
#include "services/ServiceTest.h"
#include "services/core/ServiceEvents.h"
#include "services/dormant/TrackingExtras.h"
#include "services/tracking/TrackingManager.h"
#include "shell/save/GameReward.h"

namespace zorvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// The handlers wired by hand, as nothing in the game wires them, with a provider that writes down what it
/// hears.
class TrackingExtrasTest : public ServiceTest {
protected:
    Lines heard;
    Subscriptions provider;

    TrackingExtras Wire() {
        Start();
        // The handlers work on the scene's own TrackingManager, so the game must already be
        // started here.
        SceneObject* object = game->app.GetScene().Root().Find("Stage")->Find("TrackingManager");
        return TrackingExtras(*object->Get<TrackingManager>());
    }

    void BindProvider() {
        ServiceEvents& serviceE = *Locator().ServiceE;
        provider.Add(serviceE.TrackEvent,
                     [this](std::string_view name, std::span<const TrackingParameter> params) {
                         // Builds one line an event, the name and then each parameter, as in
                         // "Session_End Duration=10".
                         std::string& line = heard.emplace_back(name);
                         for (const TrackingParameter& param : params)
                             line += ' ' + param.ID + '=' + param.GetValueAsString();
                     });
        provider.Add(serviceE.TrackEventNoParam, [this](std::string_view name) { heard.emplace_back(name); });
        provider.Add(serviceE.SetUserProperty, [this](std::string_view name, std::string_view value) {
            heard.push_back(fmt::format("property {}={}", name, value));
        });
    }
};

TEST_F(TrackingExtrasTest, ALongPauseEndsTheSessionAndTheNewsWaitsForAProvider) {
    TrackingExtras extras = Wire();
    extras.WireSessions();
    EXPECT_EQ(Prefs().GetInt("SessionCount"), 1);
    game->Wait(10);
    game->Pause();
    EXPECT_EQ(Prefs().GetInt("SessionDuration"), 10);
    // Two minutes away keep the session going; the 301 seconds of the second pause end it.
    game->platform.clock.Shift(120);
    game->Resume();
    game->Pause();
    game->platform.clock.Shift(301);
    game->Resume();
    game->Step();
    // The old session has ended and a new one begun, yet nothing is lost or sent while nobody
    // listens.
    EXPECT_THAT(heard, IsEmpty());

    BindProvider();
    // The duration is 10, the time played before the first pause: the seconds spent away don't
    // count.
    game->Step(2);
    // The user type too, which waits in the scene for a provider.
    EXPECT_THAT(heard, ElementsAre("Session_End Duration=10", "Session_Start Time_Of_Day=10am",
                                   "property UserType=RealUser"));
}

TEST_F(TrackingExtrasTest, CoinsBonusesAndTheAgeOfThePlayerGoToTheProvider) {
    TrackingExtras extras = Wire();
    BindProvider();
    extras.WireCoins();
    extras.WireDailyBonus();
    Events().RequestIncreaseDiamond.Raise(-30, ResourceSource::BUY_BOOSTER);
    // A change of zero is not reported, while -30 above is reported as 30 coins used.
    Events().RequestIncreaseDiamond.Raise(0, ResourceSource::BUY_BOOSTER);
    // Both numbers are counted from zero and reported from one, so 0 and 6 become "1_7".
    Events().OnClaimedDailyBonus.Raise(0, 6, GameReward{});
    extras.ReportUserAge();
    // Frames run while the days pass, and so the user type arrives between the two reports of age.
    // Fifteen days are enough to turn a new player into a loyal one.
    Pass(std::chrono::days(15));
    extras.ReportUserAge();
    EXPECT_THAT(heard, ElementsAre("Coin_Used Coin_Amount=30 Coin_Use_Source_ID=BUY_BOOSTER",
                                   "Daily_Bonus_Claimed_Reward Daily_Bonus_ID=1_7", "User_New",
                                   "property UserNewOld=User_New", "property UserType=RealUser", "User_Loyal",
                                   "property UserNewOld=User_Loyal"));
    EXPECT_EQ(TrackingExtras::TimeOfDayText(12), "12am");
    EXPECT_EQ(TrackingExtras::TimeOfDayText(13), "1pm");
    // Month and day are padded to two digits.
    EXPECT_EQ(TrackingExtras::GetTodayInString(MakeDateTime(2026, 1, 6)), "20260106");
}

}  // namespace
}  // namespace zorvane
