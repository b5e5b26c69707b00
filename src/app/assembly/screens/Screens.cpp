/*
 * Puts the whole interface together at startup. First come the back key's components, then the
 * shared bar and the stack that is given it, and last the screens, chapter by chapter. The order
 * matters because a screen enters itself with the stack through the global pointer.
 */
#include "app/assembly/screens/Screens.h"

#include "app/assembly/screens/LeaderboardScreen.h"
#include "app/assembly/screens/PopupFrame.h"
#include "engine/assets/Assets.h"
#include "screens/backkey/BackkeyItems.h"
#include "screens/popups/Links.h"
#include "screens/popups/PrivacyPolicy.h"
#include "screens/stack/SharedUIManager.h"
#include "screens/widgets/SafeAreaCanvas.h"

namespace zorvane {
namespace {

using namespace Kit;

SharedUIManager& addSharedBar(SceneObject& parent) {
    SceneObject& root = AddCanvas(parent, "SharedBar");
    SceneObject& safeArea = AddRect(root, "SafeArea");
    safeArea.Add<SafeAreaCanvas>();
    // The centre lies 64 below the top of the safe area and half the height is 56, which leaves a
    // margin of 8.
    SceneObject& strip = AddRect(safeArea, "Strip", RectLayout::At(Anchor::Top, {0, -64}, {704, 112}));

    Image& background = AddImage(strip, "ui/pill", {0, 0}, {704, 112});
    Button& back = AddIconButton(strip, Hue::Purple, "Back", "ui/icon_back", {-284, 0});
    Image& coins = AddImage(strip, "ui/coin", {0, 0}, {64, 64});
    Button& settings = AddIconButton(strip, Hue::Purple, "Settings", "ui/icon_settings", {284, 0});
    auto& bar = root.Add<SharedUIManager>(SharedUIManager::Parts{
        .SharedCanvas = *root.Get<Canvas>(),
        .Background = background.Object(),
        .BackBtn = back.Object(),
        .Diamond = coins.Object(),
        .SettingBtn = settings.Object(),
    });
    back.Bind([&bar] { bar.OnElementBtnDown(SceneSharedEle::BACK); });
    Bind(settings, bar, &SharedUIManager::OnSettingBtnPress);
    return bar;
}

}  // namespace

void AssembleScreens(SceneObject& rootCanvas, SceneObject& stage) {
    rootCanvas.Add<BackkeyManager>();
    rootCanvas.Add<BackkeyExit>();
    // The argument is evaluated first, so the bar exists before the stack. This must be assigned
    // before the first chapter runs, since AddScreen pushes to AllScenes through it.
    Global::Instance->UIMgr = &rootCanvas.Add<UIManager>(addSharedBar(rootCanvas));

    // Lives until this function returns. The chapters get it by reference and must copy whatever
    // their buttons need later.
    const Links links(rootCanvas.GetScene().GetAssets().ReadData("data/links.json"));
    AddActionScreen(rootCanvas);
    AddMainMenu(rootCanvas);
    AddMatchPopups(rootCanvas);
    AddSettings(rootCanvas);
    AddLeaderboardPopup(rootCanvas);
    AddNotices(rootCanvas, links);
    AddFeedbackPopups(rootCanvas, links);
    AddDormantPopups(rootCanvas);
    AddLessons();
    stage.AddChild("PrivacyPolicy").Add<PrivacyPolicy>();
}

}  // namespace zorvane
