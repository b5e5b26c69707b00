/*
 * Lays out the play screen on its own canvas and wires its buttons to the ActionScene. Each helper
 * adds one part to the tree and hands back what later code needs, so the order in AddActionScreen
 * matters: the score row must exist before the cup and the settings button that sit in it, and the
 * controls before the hand that hangs from them. The presses are bound last, because Bind needs
 * the finished scene as its target.
 */
#include "app/assembly/Assembly.h"
#include "app/assembly/screens/PopupFrame.h"
#include "app/assembly/screens/Screens.h"
#include "screens/menus/ActionScene.h"
#include "screens/widgets/SafeAreaCanvas.h"
#include "screens/widgets/StatusWidgets.h"
#include "screens/widgets/ZoomOutEnable.h"

namespace zorvane {
namespace {

using namespace Kit;

/// The top of the board's frame, and the middle of the buttons below it, from the middle of the screen.
constexpr float BoardTop = 510;
constexpr float ControlsY = -496;

/// All the room above the board, however tall the screen is.
SceneObject& addScoreRow(SceneObject& root) {
    // The lower corner is measured from the canvas middle and the upper one from its top edge, so
    // the row's bottom stays at 510 while its height follows the screen.
    SceneObject& row =
        AddRect(root, "ScoreRow",
                {Anchor::Center, Anchor::Top, {-DesignSize.x / 2, BoardTop}, {DesignSize.x / 2, 0}});
    row.Add<SafeAreaCanvas>();
    Text& score = AddText(row, Lettering::Display, "0", {0, 4}, {300, 96});
    score.Object().Add<ScoreUI>(score);
    return row;
}

Image& addHighScore(SceneObject& row) {
    SceneObject& pill = AddImage(row, "ui/pill", {-250, 0}, {176, 60}).Object();
    Text& highScore = AddText(pill, Lettering::Light, "0", {24, 0}, {100, 44});
    // The box is just 100 wide, and a long score has to stay on one line instead of breaking into
    // a second.
    highScore.Style.Wraps = false;
    pill.Add<HighScoreUI>(highScore);
    return AddImage(pill, "ui/cup_yellow", {-54, 1}, {54, 54});
}

void addGravityCounter(SceneObject& root) {
    SceneObject& holder = AddBox(root, "Gravity", {0, BoardTop + 6}, {0, 0});
    // Shrinks the badge and its text together: 270 by 80 is drawn as 162 by 48.
    holder.Local.Scale = Float2(0.6f);
    SceneObject& badge = AddImage(holder, "ui/button_orange", {0, 0}, {270, 80}).Object();
    badge.Add<ZoomOutEnable>();
    auto& counter = badge.Add<Text>(StyleOf(root, Lettering::Title));
    counter.Style.Size = 44;
    counter.Style.Align.y = 0.62f;
    holder.Add<GravityTurnUI>(counter);
}

SceneObject& addReminder(SceneObject& root) {
    SceneObject& bubble = AddImage(root, "ui/field", {0, 230}, {420, 116}).Object();
    // Built hidden, with its text and arrow inside, so that switching this one object shows or
    // hides all of them.
    bubble.SetActive(false);
    bubble.Add<ZoomOutEnable>();
    AddText(bubble, Lettering::Body, "You can slide the pieces at the bottom too!", {0, 0}, {380, 88})
        .Style.Size = 30;
    SceneObject& arrow = AddImage(bubble, "ui/arrow", {0, -104}, {64, 64}).Object();
    arrow.Local.Rotation = -90;
    Sway(arrow, arrow.Local.Position.y, 0, -18, 0.9f);
    return bubble;
}

SceneObject& addHand(SceneObject& controls) {
    SceneObject& hand = AddImage(controls, "ui/hand", {92, 58}, {80, 96}).Object();
    hand.Local.Rotation = 155;
    Sway(hand, hand.Local.Position.y, 18, -4, 0.8f);
    return hand;
}

}  // namespace

void AddActionScreen(SceneObject& parent) {
    SceneObject& root = AddCanvas(parent, "Action");
    SceneObject& scoreRow = addScoreRow(root);
    Image& cup = addHighScore(scoreRow);
    Button& settings = AddIconButton(scoreRow, Hue::Purple, "Settings", "ui/icon_settings", {294, 0});
    addGravityCounter(root);

    // All three wait for the end of the first lesson, which the other two would upset.
    SceneObject& controls = AddBox(root, "Controls", {0, ControlsY}, {488, TouchSize});
    Button& levels =
        AddIconButton(controls, Hue::Purple, "Levels", "ui/icon_levels", {-196, 0}, {96, TouchSize});
    Button& drop = AddButton(controls, Hue::Pink, "DROP", {0, 0}, {256, TouchSize});
    Button& flip = AddIconButton(controls, Hue::Purple, "Flip", "ui/icon_flip", {196, 0}, {96, TouchSize});

    // The whole Controls box goes in as DropButton, so switching it off takes Levels, DROP, Flip
    // and the hand with it. YellowCup is read from the cup's picture as built, so the cup must
    // still carry its first sprite here.
    auto& screen = AddScreen<ActionScene>(root, SceneType::ACTION,
                                          ActionScene::Parts{
                                              .DropButton = controls,
                                              .ReminderHanging = addReminder(root),
                                              .Setting = settings.Object(),
                                              .HighScoreIcon = cup,
                                              .YellowCup = *cup.Picture,
                                              .BlueCup = SpriteNamed(root, "ui/cup_blue"),
                                              .HandTapDrop = addHand(controls),
                                          });
    screen.Group = SceneGroup::CLASSIC;
    screen.SharedEle = SceneSharedEle::NONE;
    Bind(settings, screen, &ActionScene::OnSettingBtnTap);
    Bind(levels, screen, &ActionScene::OnLevelPress);
    // DROP has two handlers, and one press must reach both the tap and the request. Removing
    // either binding leaves half of the press undone.
    Bind(drop, screen, &ActionScene::OnDropBtnTap);
    Bind(drop, screen, &ActionScene::OnRequestDrop);
    Bind(flip, screen, &ActionScene::OnRequestFlip);
}

}  // namespace zorvane
