/*
 * Checks the ad card and the banner by the buttons and texts a player finds on screen while they
 * are up. The card is requested first and shown only after a wait of some seconds.
 */
#include "engine/scene/Scene.h"
#include "ops/VeltraApp.h"
#include "ops/ads/AdManager.h"
#include "screens/stack/UIManager.h"
#include "support/GameTest.h"

namespace zorvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;
using LocalAdsTest = GameTest;

TEST_F(LocalAdsTest, TheCardCoversEverythingUntilAButtonOrTheBackKeyClosesIt) {
    Start();
    AdManager& ads = *VeltraApp::Instance->GetAdManager();
    for (const std::string_view way : {"Close", "CONTINUE", "back key"}) {
        ads.RequestInterstitial();
        game->Wait(6);
        bool shown = false;
        ads.ShowInterstitial("gameover", [&](bool answer) { shown = answer; });
        game->Step();
        Locator().UIMgr->PushScene(
            {.Type = SceneType::POPUP_YESNO, .AdditionInfo = {"Behind", "the card", "Yes", "No"}});
        game->Wait(1);
        EXPECT_THAT(game->Buttons(), UnorderedElementsAre("Close", "CONTINUE"));

        // No button is called "back key", so Tap() fails for that round and Back() closes the card
        // instead.
        if (!game->Tap(way)) game->Back();
        game->Step();
        EXPECT_TRUE(shown) << way;
        // The popup pushed behind the card can be reached again only now.
        EXPECT_TRUE(game->Tap("No")) << way;
        game->Wait(1);
        EXPECT_EQ(Stats().PopupCounter, 0);
    }
}

TEST_F(LocalAdsTest, TheBannerComesAndGoesAndTakesNoButtonAway) {
    Start();
    game->Wait(1);
    AdManager& ads = *VeltraApp::Instance->GetAdManager();
    const auto buttons = game->Buttons();
    ads.RequestBanner();
    game->Step();
    EXPECT_THAT(game->Texts(), Contains(HasSubstr("points multiply")));
    // The same list as before the banner came, so no button was covered or added.
    EXPECT_EQ(game->Buttons(), buttons);
    ads.DeactiveBannerAd();
    game->Step();
    EXPECT_THAT(game->Texts(), Not(Contains(HasSubstr("points multiply"))));
}

}  // namespace
}  // namespace zorvane
