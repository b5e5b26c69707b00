/*
 * Pushes and closes screens directly on the UI manager, starting from a stack that holds only
 * ACTION, and checks what each change does to the rest. It follows the order of the stack, the
 * canvas orders, which screens are live, the shared bar, the change events and the popup counter.
 * Several tests close a screen that is not on top or act from inside a change event, where the
 * bookkeeping is easiest to upset. The last test walks every popup through several window sizes.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchRouter.h"
#include "platform/Preferences.h"
#include "screens/ScreenTest.h"
#include "screens/stack/SceneTemplate.h"
#include "screens/stack/SharedUIManager.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using ScreenStack = ScreenTest;

TEST_F(ScreenStack, AnOpenScreenThatIsPushedAgainMovesToTheTop) {
    Ui().PushScene(POPUP_SETTING);
    Ui().PushScene(POPUP_FEEDBACK);
    std::vector<StackChangeInfo> changes;
    const auto heard =
        Events().OnUIStackChange.Subscribe([&](const auto& change) { changes.push_back(change); });

    Ui().PushScene(POPUP_SETTING);
    EXPECT_THAT(Stack(), ElementsAre(ACTION, POPUP_FEEDBACK, POPUP_SETTING));
    // A move is announced as a removal and then an addition of the same type, so a listener must
    // not take the first for a final close.
    EXPECT_THAT(changes, ElementsAre(StackChangeInfo{false, false, POPUP_SETTING},
                                     StackChangeInfo{true, true, POPUP_SETTING}));
    // Orders go up by ten for each place: the popup slid from third to second, so from 20 to 10.
    EXPECT_EQ(Ui()[POPUP_FEEDBACK].Object().Get<Canvas>()->Order, 10);
    EXPECT_FALSE(Ui()[POPUP_FEEDBACK].IsActivedLogic());
    // The removal and the addition cancel out, so two open popups still count as two.
    EXPECT_EQ(Stats().PopupCounter, 2);
}

TEST_F(ScreenStack, AScreenClosedFromTheMiddleLeavesTheOrdersAboveItAndTheBarInItsPlace) {
    Ui()[POPUP_FEEDBACK].SharedEle = SceneSharedEle::NONE;
    Ui().PushScene(POPUP_SETTING);
    Ui().PushScene(POPUP_FEEDBACK);
    const auto orderOf = [](const Component& screen) { return screen.Object().Get<Canvas>()->Order; };
    // Five above the top popup, which has order 20 in third place.
    EXPECT_EQ(orderOf(Ui().SharedUIMgr), 25);

    Ui().CloseScene(POPUP_SETTING);
    // The popup keeps 20 although it is now second, while the bar goes down to 15, five above what
    // a second place gives. The popup therefore lies over the bar.
    EXPECT_EQ(orderOf(Ui()[POPUP_FEEDBACK]), 20);
    EXPECT_EQ(orderOf(Ui().SharedUIMgr), 15);
    EXPECT_TRUE(Ui()[POPUP_FEEDBACK].IsActivedLogic());
}

TEST_F(ScreenStack, ATypeWithoutAScreenIsLoggedAndDropped) {
    Ui().PushScene(IAP);
    // This popup has a screen but isn't open, and closing it changes nothing.
    Ui().CloseScene(POPUP_SETTING);
    EXPECT_TRUE(log.Has("Cant find scene type :IAP"));
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
}

TEST_F(ScreenStack, QueuedNoticesEachRunTheirOwnCallback) {
    std::string answered;
    for (const char* name : {"first", "second"}) {
        SceneInfo notice = SceneTemplate::Notice("", name);
        // The name is captured by value because the callback runs after the loop has ended. Both
        // notices are of one type, so the second waits until the first is answered.
        notice.OnOkClick = [&answered, name] { answered += name; };
        Ui().PushScene(notice);
    }
    Tap({"OK"});
    EXPECT_EQ(answered, "first");
    EXPECT_TRUE(Shows("second"));
    Tap({"OK"});
    EXPECT_EQ(answered, "firstsecond");
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
}

TEST_F(ScreenStack, WaitingPopupsMayBeClosedFromInsideTheRetryThatShowsThem) {
    Ui().PushScene(POPUP_SETTING);
    Ui().PushScene(POPUP_NOT_ENOUGH_DIAMOND);
    Ui().PushSceneDelay({POPUP_DAILYBONUS}, 0.5f);
    // The half second of the delay has passed, yet neither popup shows: both wait while the
    // settings are open.
    game->Wait(1);
    EXPECT_THAT(Stack(), ElementsAre(ACTION, POPUP_SETTING));

    const auto heard = Events().OnUIStackChange.Subscribe([](const StackChangeInfo& change) {
        // Closes the popup during its own addition, while the manager is still working through the
        // waiting ones. The daily bonus behind it must still get its turn.
        if (change.IsAdd && change.Type == POPUP_NOT_ENOUGH_DIAMOND) Ui().CloseScene(change.Type);
    });
    Ui().CloseScene(POPUP_SETTING);
    EXPECT_THAT(Stack(), ElementsAre(ACTION, POPUP_DAILYBONUS));
}

TEST_F(ScreenStack, AFullScreenUncoversTheOthersEvenIfOneOfThemClosedMeanwhile) {
    for (const SceneType type : {POPUP_SETTING, POPUP_FEEDBACK, MAIN_MENU}) Ui().PushScene(type);
    EXPECT_THAT(game->Buttons(), ElementsAre("PLAY"));
    Ui().CloseScene(POPUP_SETTING);
    // Closing something beneath the menu must not uncover the match, as the menu still covers it.
    EXPECT_FALSE(Ui()[ACTION].IsLive());

    Ui().CloseScene(MAIN_MENU);
    EXPECT_TRUE(Ui()[ACTION].IsLive());
    EXPECT_TRUE(Ui()[POPUP_FEEDBACK].IsLive());
}

TEST_F(ScreenStack, ClosingAFullScreenUncoversDownToTheNextFullScreenOnly) {
    // With this flag the stack has two covering screens, the menu and the leaderboard, above
    // ACTION.
    Ui()[POPUP_LEADERBOARD].IsFullScene = true;
    for (const SceneType type : {MAIN_MENU, POPUP_SETTING, POPUP_LEADERBOARD}) Ui().PushScene(type);
    const auto live = [] {
        Types types;
        for (const SceneBase* scene : Ui().ActiveScenes())
            if (scene->IsLive()) types.push_back(scene->Type);
        return types;
    };
    EXPECT_THAT(live(), ElementsAre(POPUP_LEADERBOARD));

    Ui().CloseScene(POPUP_LEADERBOARD);
    // The menu becomes live and goes on covering ACTION, so uncovering stops there.
    EXPECT_THAT(live(), ElementsAre(MAIN_MENU, POPUP_SETTING));
    Ui().PushScene(POPUP_LEADERBOARD);
    // A full screen that closes under another one uncovers nothing.
    Ui().CloseScene(MAIN_MENU);
    EXPECT_THAT(live(), ElementsAre(POPUP_LEADERBOARD));
    Ui().CloseScene(POPUP_LEADERBOARD);
    // The menu has gone in the meantime, so nothing below holds the uncovering back and it reaches
    // ACTION.
    EXPECT_THAT(live(), ElementsAre(ACTION, POPUP_SETTING));
}

TEST_F(ScreenStack, BeingUncoveredAgainSubscribesNothingTwice) {
    const int listeners = Events().OnPieceDropped.SubscriberCount();
    Ui().PushScene(POPUP_SETTING);
    // The push takes ACTION off and puts it back on top, and the call below activates it once
    // more. Either would raise the count if it subscribed without regard to what is already bound.
    Ui().PushScene(ACTION);
    Ui()[ACTION].OnActiveLogic();
    EXPECT_EQ(Events().OnPieceDropped.SubscriberCount(), listeners);
}

TEST_F(ScreenStack, TheBarFollowsTheTopScreenThatHasAWish) {
    SharedUIManager& bar = Ui().SharedUIMgr;
    Ui()[POPUP_UNLOCK].SharedEle = SceneSharedEle::BACK | SceneSharedEle::COIN;
    Ui().PushScene(POPUP_UNLOCK);
    EXPECT_THAT(game->Buttons(), testing::UnorderedElementsAre("Back", "GREAT"));

    Ui().PushScene(POPUP_RATE);
    // The rate popup asks for nothing, so the bar keeps what the unlock popup below it wanted.
    EXPECT_EQ(bar.LastShowEle(), Ui()[POPUP_UNLOCK].SharedEle);
    Ui().CloseScene(POPUP_RATE);
    Ui().CloseScene(POPUP_UNLOCK);
    EXPECT_EQ(bar.LastShowEle(), SceneSharedEle::NONE);

    // Works as a switch: the first press leaves the menu as the only screen, the second closes it
    // and leaves the stack empty.
    bar.BtnGroupClassicPress(MAIN_MENU);
    EXPECT_THAT(Stack(), ElementsAre(MAIN_MENU));
    bar.BtnGroupClassicPress(MAIN_MENU);
    EXPECT_THAT(Stack(), ElementsAre());
}

// Sizes are divided by the pixels per unit of the button's own canvas, so one limit holds for
// every window. Each button needs 87.9 units on its shorter side and must stay clear of the first
// 99 units of height.
void expectButtonsFit(const Scene& scene, Float2 screen) {
    scene.ForEachLive([&](Component& component) {
        const auto* button = dynamic_cast<Button*>(&component);
        if (!button) return;
        SCOPED_TRACE(button->Object().Name);
        const Rect area = button->Frame().ScreenBounds();
        const float unit = button->Object().GetInParents<Canvas>()->PixelsPerUnit();
        const Rect aboveBanner{{0, 99 * unit}, screen};
        EXPECT_GE(std::min(area.Size().x, area.Size().y) / unit, 87.9f);
        EXPECT_TRUE(aboveBanner.Contains(area.Min) && aboveBanner.Contains(area.Max));
    });
}

TEST_F(ScreenStack, EveryPopupFitsEveryWindowShieldsTheBoardAndAnswersTheBackKey) {
    const Scene& scene = game->app.GetScene();
    for (const SceneBase* popup : Ui().AllScenes) {
        if (popup->Group != SceneGroup::POPUP) continue;
        SCOPED_TRACE(NameOf(popup->Type));
        Ui().PushScene(popup->Type);
        game->Wait(0.4f);
        // The list ends with 720 by 1280, so each later popup opens in that size whatever came
        // before.
        for (const Int2 size : {Int2{720, 1680}, {960, 1280}, {1920, 1080}, {720, 1280}}) {
            game->platform.display.SetSize(size);
            expectButtonsFit(scene, size);
        }
        // A press beside the popup, where the board lies, must not reach the world behind.
        game->Down({-1.5f, 0.5f});
        EXPECT_FALSE(scene.Touches().WorldTouch());
        game->Up({-1.5f, 0.5f});
        game->Back();
        EXPECT_FALSE(Ui().FindScene(popup->Type));
        // A popup that is still live after the back key gets time to finish closing before the
        // next one is pushed.
        game->Wait(popup->IsLive() ? 1.1f : 0);
    }
    EXPECT_EQ(Stats().PopupCounter, 0);
}

}  // namespace

}  // namespace zorvane
