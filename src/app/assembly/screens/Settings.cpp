/*
 * Assembles the settings popup from two pages in one panel: the switches with the menu entries,
 * and the instructions. The widgets are made first because the popup's component takes them as its
 * parts; the buttons are bound afterwards, when there is a component to call. The menu itself is a
 * table, laid out from top to bottom in its own order.
 */
#include "app/assembly/screens/LeaderboardScreen.h"
#include "app/assembly/screens/PopupFrame.h"
#include "app/assembly/screens/Screens.h"
#include "screens/popups/PopupSetting.h"

namespace zorvane {
namespace {

using namespace Kit;

struct Entry {
    const char* label;
    Hue hue;
    std::string_view icon;
    /// None for the leaderboard, which opens itself.
    void (PopupSetting::*press)();
};

const Entry Entries[] = {
    {"HOW TO PLAY", Hue::Green, "ui/icon_help", &PopupSetting::OnHowToPlayTap},
    {"LEADERBOARD", Hue::Purple, "ui/icon_trophy", nullptr},
    {"FEEDBACK", Hue::Purple, "ui/icon_mail", &PopupSetting::OnFeedbackTap},
    {"HOME", Hue::Orange, "ui/icon_home", &PopupSetting::OnHomeButton},
};

// Three rows of touch height with 12 to spare above and below. The rows sit at TouchSize, 0 and
// -TouchSize from the card's centre, so another row changes both this and those offsets.
constexpr float SwitchesHeight = 3 * TouchSize + 24;
constexpr float EntryPitch = ButtonHeight + 14;

Toggle addSwitch(SceneObject& card, const char* name, std::string_view icon, float y) {
    AddImage(card, icon, {-212, y}, {56, 56}).Tint = Color::Rgb(0x7D5AF0);
    AddText(card, Lettering::Body, name, {-40, y}, {240, 56}).Style.Align.x = 0;
    return AddToggle(card, name, {184, y});
}

}  // namespace

void AddSettings(SceneObject& parent) {
    const PopupFrame frame(parent, "Settings", PopupSetting::SettingText, PopupFrame::FullHeight);
    SceneObject& page = AddRect(frame.Panel, "SettingsPage");
    SceneObject& card = AddImage(page, "ui/panel_inset", frame.FromTop(SwitchesHeight / 2),
                                 {PopupFrame::InnerWidth, SwitchesHeight})
                            .Object();
    const Toggle music = addSwitch(card, "Music", "ui/icon_music", TouchSize);
    const Toggle sound = addSwitch(card, "Sound", "ui/icon_sound", 0);
    const Toggle vibration = addSwitch(card, "Vibration", "ui/icon_vibrate", -TouchSize);
    SceneObject& howToPlay = AddRect(frame.Panel, "HowToPlayPage");
    AddHowToPlay(howToPlay);

    auto& popup = AddScreen<PopupSetting>(
        frame.Root, SceneType::POPUP_SETTING,
        PopupSetting::Parts{
            .MusicSlide = music.Slide,
            .SoundSlide = sound.Slide,
            .VibrateSlide = vibration.Slide,
            .VersionTxt = AddText(page, Lettering::Caption, "", frame.FromBottom(10), {400, 36}),
            .TittleTxt = frame.Title,
            .HowToPlayObj = howToPlay,
            .SettingObj = page,
        });
    Bind(music.Tap, popup, &PopupSetting::OnBgmTap);
    Bind(sound.Tap, popup, &PopupSetting::OnSfxTap);
    Bind(vibration.Tap, popup, &PopupSetting::OnVibrateTap);
    // The cross belongs to the panel, not to a page, so hiding one page does not take it away. The
    // back key presses it too and so ends in the same handler.
    Bind(frame.AddCloseButton(), popup, &PopupSetting::OnCloseSettingBtn);

    // Centre of the first entry, whose upper edge is 22 below the card. Each further entry takes
    // EntryPitch more of the 894 - 72 - 44 = 778 between head and foot, and the version text needs
    // the lowest 28 of that.
    Float2 position = frame.FromTop(SwitchesHeight + 22 + ButtonHeight / 2);
    for (const Entry& entry : Entries) {
        Button& button =
            AddButton(page, entry.hue, entry.label, position, {PopupFrame::InnerWidth, ButtonHeight});
        AddIcon(button, entry.icon);
        // A null member pointer must not reach Bind, so the leaderboard's entry branches off here.
        entry.press ? Bind(button, popup, entry.press) : BindLeaderboard(button);
        position.y -= EntryPitch;
    }
}

}  // namespace zorvane
