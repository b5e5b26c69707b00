/*
 * Builds the popups around a match: the choice of mode, the result at the end and the notice that
 * something was unlocked. Each builder lays out a frame, adds its screen component to the frame's
 * root, and binds buttons to it. The choice of mode and the result share one table of modes, so
 * both show the same emblems.
 */
#include "app/assembly/screens/MiniBoard.h"
#include "app/assembly/screens/PopupFrame.h"
#include "app/assembly/screens/Screens.h"
#include "screens/popups/GameOverPopup.h"
#include "screens/popups/LevelSelectPopup.h"
#include "screens/popups/TextPopups.h"
#include "screens/widgets/ZoomOutEnable.h"
#include "shell/SinglePlayStatistics.h"

namespace zorvane {
namespace {

using namespace Kit;

struct ModeCard {
    GameMode mode;
    Hue hue;
    std::string_view emblem;
    std::string_view blurb;
};

// The order matters twice. The cards are stacked from top to bottom in it, and addGameOver takes
// entry 0 as classic and entry 1 as gum.
constexpr ModeCard ModeCards[] = {
    {GameMode::Classic, Hue::Purple, "theme1/Spr2x2_1_2", "Slide the jellies,\nfill the rows"},
    {GameMode::Gum, Hue::Pink, "gum/VobbinT1_Blue", "Soft pieces sag\ninto the gaps"},
};

void addLevelSelect(SceneObject& parent) {
    // Two cards of 190 with a gap of 18 take up 398 units of height.
    constexpr float cardHeight = 190, pitch = cardHeight + 18;
    const PopupFrame frame(parent, "LevelSelect", "GAME MODE", 520);
    auto& popup = AddScreen<LevelSelectPopup>(frame.Root, SceneType::POPUP_LEVEL_SELECT);
    Bind(frame.AddCloseButton(), popup, &SceneBase::OnButtonClose);

    // This is the middle of the first card, 95 below the top. Each turn of the loop then moves
    // down by one pitch of 208.
    Float2 position = frame.FromTop(cardHeight / 2);
    for (const ModeCard& card : ModeCards) {
        Button& button = AddButton(frame.Panel, card.hue, std::string(NameOf(card.mode)), position,
                                   {PopupFrame::InnerWidth, cardHeight});
        Text& name = LabelOf(button);
        name.Style.Size = 54;
        // The label moves up and to the right to make room for the blurb below it and the emblem
        // beside it. The emblem covers -228 to -100 across and the blurb -84 to 236, so they stay
        // 16 apart.
        Pin(name.Object(), Anchor::Center, {76, 48});
        AddText(button.Object(), Lettering::Light, card.blurb, {76, -26}, {320, 76}).Style.Size = 28;
        AddImage(button.Object(), card.emblem, {-164, 6}, {128, 144}).Object().Local.Rotation = 6;
        // The mode is copied into the handler, so each button keeps its own, while the popup is
        // shared by reference.
        button.Bind([&popup, mode = card.mode] { popup.OnModePress(mode); });
        position.y -= pitch;
    }
}

// Returns the number's text for the popup to fill in. The card is 184 high with its middle at 92,
// so its top edge is flush with the top of the frame's content.
Text& addFinalScore(const PopupFrame& frame) {
    SceneObject& card =
        AddImage(frame.Panel, "ui/panel_inset", frame.FromTop(92), {PopupFrame::InnerWidth, 184}).Object();
    AddText(card, Lettering::Caption, "Score", {0, 60}, {200, 40}).Style.Size = 30;
    Text& score = AddText(card, Lettering::Heading, "0", {0, -20}, {480, 124});
    score.Style.Size = 116;
    score.Style.Ink = Color::Rgb(0xFF4F88);
    score.Style.Wraps = false;
    score.Object().Add<ZoomOutEnable>().Delay = 0.15f;
    return score;
}

void addGameOver(SceneObject& parent) {
    const PopupFrame frame(parent, "GameOver", "GAME OVER", 600);
    frame.AddMascots();
    Text& score = addFinalScore(frame);
    // The banner covers 210 to 282 from the top, between the score card that ends at 184 and the
    // high score that begins at 290. The caption is added after it and is a sibling, not a child,
    // so the banner's pulse does not move the caption.
    Image& banner = AddImage(frame.Panel, "ui/banner_best", frame.FromTop(246), {420, 72});
    Pulse(banner.Object());
    Text& caption = AddText(frame.Panel, Lettering::Heading, "High Score", frame.FromTop(237), {310, 44});
    caption.Style.Size = 34;
    caption.Style.Ink = Color::Rgb(0x8A4308);
    // The cups' inner edges are at 100 on either side, just clear of the high score, whose box
    // reaches 95.
    for (const float x : {-130.0f, 130.0f})
        AddImage(frame.Panel, "ui/cup_yellow", frame.FromTop(322, x), {60, 60});
    Text& highScore = AddText(frame.Panel, Lettering::Heading, "0", frame.FromTop(322), {190, 64});
    highScore.Style.Size = 54;
    highScore.Style.Wraps = false;

    SceneObject& row = AddBox(frame.Panel, "Buttons", frame.FromBottom(ButtonHeight / 2),
                              {PopupFrame::InnerWidth, ButtonHeight});
    Button& home = AddIconButton(row, Hue::Purple, "Home", "ui/icon_home", {-214, 0}, {104, ButtonHeight});
    // The click is left out here and on the other two buttons that start a match, because their
    // handlers make the sound.
    Button& replay = AddButton(row, Hue::Green, "REPLAY", {60, 0}, {412, ButtonHeight}, std::nullopt);
    replay.Object().Name = "Replay";
    AddIcon(replay, "ui/icon_replay");
    // An alternative to the single replay button, filling the same space. That button covers -146
    // to 266 across; here the small replay covers -146 to -42 and the mode button -26 to 266. Home
    // ends at -162, so the gap is 16 throughout.
    SceneObject& pair = AddRect(row, "TwoButtons");
    Button& smallReplay = AddIconButton(pair, Hue::Green, "Replay", "ui/icon_replay", {-94, 0},
                                        {104, ButtonHeight}, std::nullopt);
    Button& changeMode =
        AddButton(pair, Hue::Orange, "ChangeMode", {120, 0}, {292, ButtonHeight}, std::nullopt);

    // AddIcon is called among the arguments, so the mode button gets its picture at this point,
    // starting with the gum emblem. Both emblems are passed as sprites as well, for the popup to
    // choose from.
    auto& popup = AddScreen<GameOverPopup>(frame.Root, SceneType::POPUP_GAME_OVER,
                                           GameOverPopup::Parts{
                                               .HighScoreTxt = highScore,
                                               .ScoreTxt = score,
                                               .OneButton = replay.Object(),
                                               .TwoButton = pair,
                                               .ChangeModeText = LabelOf(changeMode),
                                               .ModeSprImg = AddIcon(changeMode, ModeCards[1].emblem),
                                               .GumModeSpr = SpriteNamed(parent, ModeCards[1].emblem),
                                               .ClassicModeSpr = SpriteNamed(parent, ModeCards[0].emblem),
                                               .NewHighScoreBanner = banner,
                                               .NewHighScoreTxt = caption,
                                           });
    // The back key presses Home, so it closes the popup and never starts another match.
    frame.PressOnBackKey(home);
    Bind(home, popup, &SceneBase::OnButtonClose);
    Bind(replay, popup, &SceneBase::OnButtonOK);
    Bind(smallReplay, popup, &SceneBase::OnButtonOK);
    Bind(changeMode, popup, &GameOverPopup::OnChangeMode);
    // The current mode is read at the press, not when the popup is built, because this one popup
    // serves matches of either mode. Gum leads to classic, and any other mode leads to gum.
    changeMode.Bind([] {
        RequestMatch(Global::Instance->PlayStats->GameMode == GameMode::Gum ? GameMode::Classic
                                                                            : GameMode::Gum);
    });
}

void addUnlock(SceneObject& parent) {
    const PopupFrame frame(parent, "Unlock", "UNLOCKED!", 600);
    // The board is 6 × 76 = 456 wide and 2 × 76 = 152 high, so it covers 40 to 192 from the top,
    // clear of the text that begins at 233.
    const MiniBoard board(frame.Panel, frame.FromTop(116), {6, 2}, 76);
    board.AddPiece("theme1/Spr2x2_4_1", {4, 0});
    SceneObject& piece = board.AddPiece("theme1/Spr2x1_2", {0, 1}).Object();
    // The hand is a child of the piece, so it travels along when the piece sways. Its offset and
    // size are in cells, as it is still below the scaled board.
    AddImage(piece, "board/hand", {0.15f, -0.75f}, {1, 1.2f});
    // The range is in cells too: 2 cells are 152 units on the canvas.
    Sway(piece, piece.Local.Position.x, 0, 2, 2.4f);

    Text& description = AddText(frame.Panel, Lettering::Body,
                                "Well played! Now you can slide\nthe pieces at the top\nbefore they fall.",
                                frame.FromTop(298), {PopupFrame::InnerWidth, 130});
    frame.AddAcknowledgement(
        AddScreen<PopupUnlock>(frame.Root, SceneType::POPUP_UNLOCK, frame.Title, description), "GREAT");
}

}  // namespace

void AddMatchPopups(SceneObject& parent) {
    addLevelSelect(parent);
    addGameOver(parent);
    addUnlock(parent);
}

}  // namespace zorvane
