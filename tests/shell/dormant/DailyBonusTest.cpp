/*
 * Plays the daily bonus through a running game: a full week of claims from the popup, a clock that
 * stands before the stored day, and stored numbers beyond the tables. The state under test lives
 * in Prefs and in the coins of the save, so the tests write the keys before `Init` and measure a
 * claim as a change of the balance. Moving the clock by a day opens the next claim.
 */
#include "services/ServiceTest.h"
#include "shell/dormant/DailyBonusManager.h"
#include "shell/save/SaveGameManager.h"

namespace zorvane {
namespace {

using namespace std::chrono_literals;
using Bonus = DailyBonusManager;

class DailyBonusTest : public ServiceTest {
protected:
    // Ten in the morning keeps the seconds that the tests wait away from midnight, so each
    // `Pass(24h)` lands on the next date. `Start` uses the options, so they are set here, before a
    // test body runs.
    DailyBonusTest() { options.Platform.Start = MakeDateTime(2026, 1, 6, 10); }

    static DailyBonusManager& Manager() { return *Locator().DailyBonusMgr; }
    static int Coins() { return Locator().SaveGameMgr->SavedPack().SaveData.Coin(); }

    /// Claims from the popup, which must be showing, and tells what it paid.
    int ClaimFromPopup() {
        game->Wait(0.5f);
        EXPECT_TRUE(IsOpen(SceneType::POPUP_DAILYBONUS));
        const int before = Coins();
        EXPECT_TRUE(game->Tap("CLAIM"));
        game->Wait(1);
        EXPECT_FALSE(IsOpen(SceneType::POPUP_DAILYBONUS));
        return Coins() - before;
    }
};

TEST_F(DailyBonusTest, AWeekOfClaimsEndsWithTheDrawnRewardAndStartsAgain) {
    Start();
    Manager().Init();
    std::vector<std::pair<int, int>> claimed;  // cycle and day
    const Subscription heard = Events().OnClaimedDailyBonus.Subscribe(
        [&](int cycle, int day, const GameReward&) { claimed.emplace_back(cycle, day); });

    Events().OnGameReadyOrder.Raise(3);
    EXPECT_EQ(ClaimFromPopup(), 50);
    EXPECT_EQ(Manager().LastDailyRewardIndex(), 0);
    EXPECT_EQ(Manager().ResetDailyAmount(), 0);
    EXPECT_EQ(Prefs().GetString(Bonus::KEY_LAST_RECEIVE_DAILY_REWARD), "20260106");
    Events().OnGameReadyOrder.Raise(3);
    game->Wait(0.5f);
    EXPECT_FALSE(IsOpen(SceneType::POPUP_DAILYBONUS)) << "once a day";

    // Claims two to six, on 7 to 11 January. The index of the last claim moves from 0 to 5, which
    // leaves day 6 for the drawn reward.
    for (const int coins : {3, 90, 4, 120, 150}) {
        Pass(24h);
        EXPECT_EQ(ClaimFromPopup(), coins);
    }
    // Read before the claim: the amount paid is looked up by this index, not by whatever the
    // manager holds once the week is over.
    const int special = Manager().SelectedSpecialReward();
    EXPECT_GE(special, 0);
    EXPECT_LT(special, 7) << "the first week's draw leaves out the last";
    Pass(24h);
    EXPECT_EQ(ClaimFromPopup(), Manager().SpecialRewards()[special].Amount);
    EXPECT_EQ(Manager().LastDailyRewardIndex(), -1);
    EXPECT_EQ(Prefs().GetInt(Bonus::KEY_SELECTED_SPECIAL_REWARD), Manager().SelectedSpecialReward());

    Pass(24h);
    EXPECT_EQ(ClaimFromPopup(), 50);
    EXPECT_EQ(Prefs().GetInt(Bonus::KEY_RESET_DAILY_AMOUNT), 1);
    EXPECT_EQ(claimed, (std::vector<std::pair<int, int>>{
                           {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 0}}));
    EXPECT_EQ(Prefs().GetString(Bonus::KEY_LAST_RECEIVE_DAILY_REWARD), "20260113");
}

TEST_F(DailyBonusTest, AClockSetBackFindsTodayClaimed) {
    Start();
    // Four days ahead of the clock, which stands at 6 January. A stored day later than today must
    // block both the direct claim and the popup.
    Prefs().SetString(Bonus::KEY_LAST_RECEIVE_DAILY_REWARD, "20260110");
    Manager().Init();
    const int coins = Coins();
    EXPECT_TRUE(Manager().IsClaimedToday());
    Manager().ClaimToDay();
    Events().OnGameReadyOrder.Raise(3);
    game->Wait(0.5f);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(IsOpen(SceneType::POPUP_DAILYBONUS));
}

TEST_F(DailyBonusTest, AStoredNumberOutsideTheTablesCountsAsNotStored) {
    const struct {
        int day;
        int special;
        int pays;  // -1: the drawn reward
        // The index after the claim; -1 means the week is complete and the next claim is day 0
        // again.
        int nextDay;
    } cases[] = {
        {5, 7, 11, -1},   // both in range: the seventh day pays the last special reward
        {6, 3, 50, 0},    // a day past the table
        {-9, 8, 50, 0},   // out of both
        {99, -5, 50, 0},  // a special reward before the table: drawn afresh
        {5, 12, -1, -1},
    };
    for (const auto& c : cases) {
        // Each round restarts on the same data folder, so what the last round stored is still
        // there. The three keys are therefore written anew, and the coins are compared as a
        // difference. The stored date is the day before the clock's, which leaves today open. A
        // stored day 5 makes this claim day 6, the special one, while 6, -9 and 99 count as no
        // claim and pay the 50 of day 0.
        Start();
        Prefs().SetString(Bonus::KEY_LAST_RECEIVE_DAILY_REWARD, "20260105");
        Prefs().SetInt(Bonus::KEY_LAST_DAILY_REWARD_INDEX, c.day);
        Prefs().SetInt(Bonus::KEY_SELECTED_SPECIAL_REWARD, c.special);
        Manager().Init();
        const int drawn = Manager().SelectedSpecialReward();
        EXPECT_GE(drawn, 0) << c.special;
        EXPECT_LT(drawn, std::ssize(Manager().SpecialRewards())) << c.special;
        const int coins = Coins();
        Manager().ClaimToDay();
        EXPECT_EQ(Coins() - coins, c.pays < 0 ? Manager().SpecialRewards()[drawn].Amount : c.pays) << c.day;
        EXPECT_EQ(Manager().LastDailyRewardIndex(), c.nextDay) << c.day;
    }
}

}  // namespace
}  // namespace zorvane
