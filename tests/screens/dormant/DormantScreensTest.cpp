/*
 * Drives screens and widgets through a running game and checks what a player would see or what the
 * game stores. The popup tests push a scene onto the UI stack, tap buttons by their labels, let
 * game time pass and read the result. The widget tests put one component on a canvas made for the
 * test, run frames where it needs them and read its state back. A popup keeps state between
 * showings, so the order of steps matters.
 */
#include "app/assembly/screens/Kit.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "screens/ScreenTest.h"
#include "screens/dormant/GIFSprUI.h"
#include "screens/dormant/IdleWidgets.h"
#include "screens/dormant/InitHelper.h"
#include "screens/dormant/NoticePopups.h"
#include "screens/dormant/PopupRating.h"
#include "screens/dormant/PreserveAspectAlign.h"
#include "screens/dormant/Scrollers.h"
#include "screens/dormant/ShareCapture.h"
#include "screens/widgets/CanvasFadeIn.h"
#include "shell/dormant/DailyBonusManager.h"

namespace zorvane {
namespace {

using testing::ElementsAre;

class DormantScreens : public ScreenTest {
protected:
    static SceneObject& NewCanvas() {
        SceneObject& canvas = Kit::AddCanvas(*Locator().RootCanvas, "Test");
        canvas.SetActive(true);
        return canvas;
    }
};

TEST_F(DormantScreens, PopupsShowTheirListsAndIgnoreShortOnes) {
    const Sprite* star = &Kit::SpriteNamed(*Locator().RootCanvas, "ui/star");
    // The rows run in order and lean on each other, since a popup keeps its old texts when the
    // list is too short or holds the wrong type. The list x, y, z leaves a, 7, c, d in place, and
    // "one" is no number, so "1 / 4" stays from the row before. The stars still needed are 4 - 3 =
    // 1 and 4 - 1 = 3.
    const struct {
        SceneInfo request;
        std::vector<std::string> texts;
    } cases[] = {
        {{POPUP_YESNO, {"a", 7, "c", "d"}}, {"a", "7", "c", "d"}},
        {{POPUP_YESNO, {"x", "y", "z"}}, {"a", "7", "c", "d"}},
        {{POPUP_NOTICE_SINGLE_IMG, {"t", 3, 4}}, {"t", "Need 1 more star to unlock this land.", "3 / 4"}},
        {{POPUP_NOTICE_SINGLE_IMG, {"t", 1, 4}}, {"Need 3 more stars to unlock this land."}},
        {{POPUP_NOTICE_SINGLE_IMG, {"u", "one", 4}}, {"t", "1 / 4"}},
        {{POPUP_COIN, {100, star, {}, "SUCCESS"}}, {"100", "SUCCESS"}},
        {{POPUP_COIN, {5, {}, {}, {}, "Enjoy"}}, {"5", "SUCCESS", "Enjoy"}},
        {{POPUP_NOT_ENOUGH_DIAMOND, {"30"}}, {"30"}},
        {{POPUP_SOFT_PERMISSION_NOTIFICATION, {"May we?"}}, {"May we?"}},
    };
    for (const auto& c : cases) {
        Ui().PushScene(c.request);
        EXPECT_THAT(game->Texts(), testing::IsSupersetOf(c.texts));
        Ui().CloseScene(c.request.Type);
    }

    SceneObject& canvas = NewCanvas();
    const auto text = [&]() -> Text& {
        return Kit::AddText(canvas, Kit::Lettering::Body, "", {0, 0}, {99, 99});
    };
    canvas.Add<NoticePopup>(text(), text(), text()).Show({POPUP_NOTICE, {"title", "message"}});
    // The list has two entries for three texts, so the third falls back to OK.
    EXPECT_TRUE(Shows("OK"));
}

TEST_F(DormantScreens, TheDailyBonusIsClaimedAndFadesUnlessShownAgain) {
    Locator().DailyBonusMgr->Init();
    Ui().PushScene(POPUP_DAILYBONUS);
    Tap({"CLAIM"});
    EXPECT_TRUE(Locator().DailyBonusMgr->IsClaimedToday());
    EXPECT_TRUE(Shows("CLAIM"));
    EXPECT_FALSE(game->Tap("CLAIM"));

    Ui().PushScene(POPUP_DAILYBONUS);
    // Showing the popup again calls off the fade that the claim began. Were it still running,
    // CLAIM would be gone by now, as a fade takes less than 0.6 seconds.
    game->Wait(1.1f);
    Tap({"CLAIM"});
    game->Wait(0.6f);
    EXPECT_FALSE(Shows("CLAIM"));
}

TEST_F(DormantScreens, TheOlderRatingIsRememberedAndAsksBeforeItOpensTheStore) {
    Ui().PushScene(POPUP_RATING);
    Tap({"Star4"});
    game->Wait(1);
    EXPECT_THAT(Stack(), ElementsAre(ACTION, POPUP_NOTICE2OPTIONS));
    Tap({"RATE NOW"});
    EXPECT_EQ(Sent(OutboxKind::Link).size(), 1);

    // The field is static and outlives the restart, so it is overwritten first: the 4 below can
    // then only come from storage.
    PopupRating::RatingStar = -1;
    Start();
    EXPECT_EQ(PopupRating::RatingStar, 4);
}

TEST_F(DormantScreens, TheNewModePopupLeadsToAMenuThatOffersOnlyGum) {
    Stats().IsUnlockGumMode = true;
    Ui().PushScene(POPUP_NEW_MODE);
    Tap({"TRY IT"});
    EXPECT_THAT(game->Buttons(), ElementsAre("GUM"));
    Tap({"GUM"});
    EXPECT_EQ(Stats().GameMode, GameMode::Gum);
    EXPECT_EQ(Locator().Prefs->GetInt("Key_Unlock_Gum_Mode"), 1);
    EXPECT_FALSE(Stats().TutorialNewMode);
}

TEST_F(DormantScreens, AFlipBookGoesRoundWhileTimeIsStopped) {
    const Sprite first, second;
    Image& image = Kit::AddImage(NewCanvas(), "ui/dot", {0, 0}, {10, 10});
    image.Object().Add<GIFSprUI>(image, std::vector{&first, &second}, 4.0f);
    game->app.GetScene().Time.Scale = 0;
    // At 4 pictures a second each one lasts 0.25 s. The frames bring the time to 0.125, 0.25,
    // 0.375 and 0.5 s, hence first, second, second and first again.
    for (const Sprite* expected : {&first, &second, &second, &first}) {
        game->app.Frame(0.125f);
        EXPECT_EQ(image.Picture, expected);
    }
}

TEST_F(DormantScreens, AFadedPanelHidesItself) {
    SceneObject& panel = NewCanvas();
    auto& fade = panel.Add<CanvasFadeIn>(*panel.Get<CanvasGroup>());
    game->Wait(0.1f);
    fade.FadeOut();
    game->Wait(0.3f);
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(panel.Get<CanvasGroup>()->Tint.a, 0);
}

TEST_F(DormantScreens, TheExcessHeightIsCutFromTheChosenEdges) {
    const Sprite wide{.Bounds = {{0, 0}, {2, 1}}};
    SceneObject& box = Kit::AddBox(NewCanvas(), "Box", {0, 0}, {200, 300});
    // At 200 wide the 2:1 sprite is 100 high, so 200 of the 300 must go. The top edge loses 0.75
    // of that and moves from 150 to 0, the bottom edge loses 50 and moves from -150 to -100.
    box.Add<PreserveAspectAlign>(wide).TopToBtmPercent = 0.75f;
    game->Step(2);
    EXPECT_FLOAT_EQ(box.Get<RectTransform>()->OffsetMin.y, -100);
    EXPECT_FLOAT_EQ(box.Get<RectTransform>()->OffsetMax.y, 0);
}

TEST_F(DormantScreens, ALevelRowHoldsThreeLevels) {
    SceneObject& box = Kit::AddBox(NewCanvas(), "List", {0, 0}, {300, 100});
    auto& scroll = box.Add<ScrollView>(ScrollView::Axis::Vertical);
    auto& list = box.Add<ListView>(scroll);
    const Template<LevelSelectItem> row{
        "Row", [](SceneObject & object) -> auto& {return object.Add<LevelSelectItem>();
}
};  // namespace
box.Add<LevelSelectScroller>(list, row, 5, 100.0f);
EXPECT_EQ(box.GetInChildren<LevelSelectItem>()->FirstIndex(), 1);
scroll.SetNormalizedPosition(1);
game->Step();
// Five rows of 100 in a view of 100 scroll by 400, which brings up row 4, counted from 0: 4 * 3 +
// 1 = 13.
EXPECT_EQ(box.GetInChildren<LevelSelectItem>()->FirstIndex(), 13);

EXPECT_EQ(box.Add<HowToPlayScroller>(list, Template<HowToPlayItem>{}, 8, 50.0f).RowCount(), 8);
scroll.SetNormalizedPosition(1);
// This is still 5 * 100 - 100 from the first scroller. Eight rows of 50 would end at 300.
EXPECT_EQ(scroll.Offset(), 400) << "it does not take the list over";
}  // namespace zorvane

TEST_F(DormantScreens, TheHelperSetsUpThoseWhoNeedIt) {
    struct Needy : RemainFruitUI, INeedInit {
        using RemainFruitUI::RemainFruitUI;
        void Init() override { ++inits; }
        int inits = 0;
    };
    SceneObject& canvas = NewCanvas();
    auto& needy = canvas.AddChild("Needy", false).Add<Needy>();
    // The helper gets plain components and must pick out those that implement INeedInit. No frame
    // runs before the count is read, so Init has to be called during Add.
    canvas.Add<InitHelper>(std::vector<Component*>{&canvas.Add<HandShowUI>(), &needy});
    EXPECT_EQ(needy.inits, 1);
}

TEST_F(DormantScreens, APictureOfTheBoardIsShared) {
    OffscreenRenderer renderer({72, 128});
    options.Platform.Graphics = &renderer;
    Start();
    {
        Texture target(&renderer, TextureKind::Target, {64, 64});
        SceneObject& object = game->app.GetScene().Root().AddChild("Share");
        auto& camera = object.Add<Camera>();
        camera.Target = object.Add<ShareCamera>().TargetRender = &target;
        object.StartRoutine(object.Add<ShareCapture>().CaptureImageAndShare(camera, 10));
        game->Step(3);
        EXPECT_FLOAT_EQ(camera.HalfHeight, 7);
        EXPECT_THAT(Sent(OutboxKind::Link), ElementsAre(testing::EndsWith("sharedImg.png")));
    }
    // The fixture owns the game, which would outlive the local renderer it draws with, so it has
    // to go first.
    game.reset();
}

}  // namespace

}  // namespace zorvane
