/*
 * Builds the main menu with two alternative button layouts under one canvas: a single large play
 * button, or one button for each of two modes. Both layouts are handed to MainMenuScene, and their
 * buttons are bound to its methods once it exists. The logo and the loose pieces around it are
 * decoration that moves by itself and is not passed to the scene.
 */
#include "app/assembly/screens/MiniBoard.h"
#include "app/assembly/screens/PopupFrame.h"
#include "app/assembly/screens/Screens.h"
#include "screens/menus/MainMenuScene.h"
#include "screens/widgets/ZoomOutEnable.h"

namespace zorvane {
namespace {

using namespace Kit;

struct Drifter {
    std::string_view sprite;
    Float2 position;
    float tilt;
    float period;
};

// No two periods are equal, so the pieces do not bob in step.
constexpr Drifter Drifters[] = {
    {"theme1/Spr2x2_1_1", {-205, 95}, 12, 3.1f},  {"theme1/DestroyRow_Yellow", {240, 75}, -14, 3.7f},
    {"theme1/Spr2x1_2", {15, 160}, -7, 2.7f},     {"theme1/ShatterWhite", {55, -10}, 6, 4.3f},
    {"theme1/Shatter_2", {-110, -70}, -16, 2.3f}, {"theme1/Spr1x1_1", {-265, -85}, 18, 2.9f},
};

constexpr Float2 PlaySize{380, 128};

void addTitle(SceneObject& root) {
    SceneObject& logo = AddImage(root, "ui/logo", {0, 385}, {640, 240}).Object();
    logo.Add<ZoomOutEnable>().Duration = 0.5f;
    // Sway is given the rotation by reference and changes it in place, so the logo rocks without
    // any code in the scene.
    Sway(logo, logo.Local.Rotation, -1.5f, 1.5f, 5);

    float delay = 0.1f;
    for (const Drifter& drifter : Drifters) {
        SceneObject& piece = AddMascot(root, drifter.sprite, drifter.position, 84, drifter.tilt);
        // The delay is raised before it is assigned, so the pieces come in one after another: the
        // first at 0.15, the next at 0.2, the sixth at 0.4.
        piece.Add<ZoomOutEnable>().Delay = delay += 0.05f;
        Sway(piece, piece.Local.Position.y, -9, 9, drifter.period);
    }
}

Button& addPlayButton(SceneObject& layout, Hue hue, const std::string& label, float y, Float2 size) {
    return AddButton(layout, hue, label, {0, y}, size, SoundID::BTN_CLICK_POSITIVE);
}

}  // namespace

// The single button and the CLASSIC button lead to the same method, so a change to OnPlayBtnPress
// affects both layouts.
void AddMainMenu(SceneObject& parent) {
    SceneObject& root = AddCanvas(parent, "MainMenu");
    addTitle(root);

    SceneObject& classicOnly = AddRect(root, "ClassicOnly");
    Button& play = addPlayButton(classicOnly, Hue::Green, "PLAY", -310, PlaySize);
    LabelOf(play).Style.Size = 64;
    Pulse(play.Object());

    SceneObject& bothModes = AddRect(root, "BothModes");
    // The two buttons are 112 high with their middles 132 apart, which leaves a gap of 20.
    Button& classic = addPlayButton(bothModes, Hue::Green, "CLASSIC", -260, {PlaySize.x, 112});
    Button& gum = addPlayButton(bothModes, Hue::Orange, "GUM", -392, {PlaySize.x, 112});
    // The arrow's right edge is at -256 + 42 = -214, which is 24 short of the GUM button's left
    // edge at -190.
    SceneObject& arrow = AddImage(bothModes, "ui/arrow", {-256, -388}, {84, 84}).Object();
    Sway(arrow, arrow.Local.Position.x, -12, 12, 0.9f);

    // The picture is taken from the button's own object and dereferenced, so AddButton has to have
    // put an Image there.
    auto& menu = AddScreen<MainMenuScene>(root, SceneType::MAIN_MENU,
                                          MainMenuScene::Parts{
                                              .ClassicObj = classicOnly,
                                              .ModeObj = bothModes,
                                              .ClassicBtn = classic,
                                              .ClassicBtnGraphic = *classic.Object().Get<Image>(),
                                              .Arrow = arrow,
                                          });
    menu.Group = SceneGroup::CLASSIC;
    menu.SharedEle = SceneSharedEle::NONE;
    menu.IsFullScene = true;
    Bind(play, menu, &MainMenuScene::OnPlayBtnPress);
    Bind(classic, menu, &MainMenuScene::OnPlayBtnPress);
    Bind(gum, menu, &MainMenuScene::OnModeBtnPress);
}

}  // namespace zorvane
