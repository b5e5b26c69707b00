/*
 * Builds what popups share: a canvas that takes touches and the back key, a dimming veil, a panel
 * and a titled ribbon. The constructor works from the outside in, and the Add methods then hang
 * buttons, text and mascots on the result. A frame holds references into the scene and the height
 * it was given, so it can be a local of the function that assembles a popup. The back key has one
 * target per popup, and the last call to set it wins.
 */
#include "app/assembly/screens/PopupFrame.h"

#include "app/assembly/screens/MiniBoard.h"
#include "engine/ui/Canvas.h"
#include "screens/backkey/BackkeyItems.h"
#include "screens/popups/PopupBlockInput.h"
#include "screens/widgets/CanvasFadeIn.h"
#include "screens/widgets/FitToText.h"
#include "screens/widgets/Sounds.h"
#include "screens/widgets/ZoomOutEnable.h"

namespace zorvane::Kit {
namespace {

SceneObject& addModalCanvas(SceneObject& parent, std::string name) {
    SceneObject& root = AddCanvas(parent, std::move(name));
    root.Get<Canvas>()->TextOnTop = true;
    root.Add<PopupBlockInput>();
    root.Add<BackkeyPressButton>();
    root.Add<SoundOnEnable>(SoundID::POPUP_OPEN);

    SceneObject& veil = AddRect(root, "Veil", RectLayout::Fill({-4, -4}));
    veil.Add<CanvasFadeIn>(veil.Add<CanvasGroup>()).Duration = 0.2f;
    auto& dimmer = veil.Add<Image>(&SpriteNamed(root, "basic/white"));
    dimmer.Fill = SpriteFill::Stretch;
    dimmer.Tint = Color::Rgb(0x170846, 0.74f);
    dimmer.BlocksTouches = true;
    return root;
}

SceneObject& addPanel(SceneObject& root, float height) {
    SceneObject& panel = AddImage(root, "ui/panel", {0, 10}, {PopupFrame::Width, height}).Object();
    panel.Add<ZoomOutEnable>();
    return panel;
}

Text& addRibbon(SceneObject& panel, std::string_view title) {
    SceneObject& ribbon = AddImage(panel, "ui/ribbon", {0, 0}, {470, 96}).Object();
    Pin(ribbon, Anchor::Top, {0, -6});
    return AddText(ribbon, Lettering::Title, title, {0, 10}, {360, 60});
}

}  // namespace

// Members are initialised in the order the class declares them, so Root must stay before Panel,
// and Panel before Title. The panel gets the parameter because height_ comes last and is still
// unset at that point.
PopupFrame::PopupFrame(SceneObject& parent, std::string name, std::string_view title, float height)
    : Root(addModalCanvas(parent, std::move(name))),
      Panel(addPanel(Root, height)),
      Title(addRibbon(Panel, title)),
      height_(height) {}

Button& PopupFrame::AddAnswer(Hue hue, const std::string& label, int side, Click click) const {
    constexpr float gap = 20;
    // Two answers share the inner width: (532 - 20) / 2 = 256 each, centred 138 from the middle,
    // so the right one runs from 10 to 266.
    const float width = side == 0 ? 340 : (InnerWidth - gap) / 2;
    Button& button = AddButton(Panel, hue, label, {0, 0}, {width, ButtonHeight}, click);
    Pin(button.Object(), Anchor::Bottom,
        {static_cast<float>(side) * (width + gap) / 2, FootHeight + ButtonHeight / 2});
    return button;
}

void PopupFrame::AddAcknowledgement(SceneBase& popup, const std::string& label) const {
    Button& button = AddAnswer(Hue::Green, label);
    Bind(button, popup, &SceneBase::OnButtonOK);
    PressOnBackKey(button);
}

Button& PopupFrame::AddCloseButton() const {
    const Float2 corner{Width / 2 - 22, height_ / 2 - 20};
    Button& button = AddTouchArea(Panel, "Close", corner, Float2(TouchSize), SoundID::BTN_CLICK_NEGATIVE);
    AddImage(button.Object(), "ui/button_purple", {0, 0}, {76, 80});
    AddImage(button.Object(), "ui/icon_close", {0, 4}, {44, 44});
    PressOnBackKey(button);
    return button;
}

void PopupFrame::PressOnBackKey(Button& button) const {
    Root.Get<BackkeyPressButton>()->BackBtn = &button;
}

LinkedText& PopupFrame::AddMessage() const {
    constexpr float gap = 34, tallest = 560;
    // Hung from the panel's top edge, so that it stays put under the ribbon when the height
    // changes. Its centre is 72 + 17 + 280 = 369 down, which starts the area 17 below the head.
    const auto area =
        RectLayout::At(Anchor::Top, {0, -HeadHeight - gap / 2 - tallest / 2}, {InnerWidth, tallest});
    auto& message = AddRect(Panel, "Message", area).Add<LinkedText>(StyleOf(Panel, Lettering::Body));
    message.Style.Align.y = 1;
    // Room besides the text: the head, half a gap above, a whole gap below, the button and the
    // foot. FromTop and FromBottom go on reckoning from the height given to the constructor.
    Panel.Add<FitToText>(message, HeadHeight + 1.5f * gap + ButtonHeight + FootHeight);
    return message;
}

void PopupFrame::AddMascots() const {
    struct Seat {
        std::string_view sprite;
        float x;
        float period;
    };
    constexpr Seat seats[] = {
        {"theme1/Spr1x1_1", -112, 1.9f}, {"theme1/Spr2x1_2", 0, 3.1f}, {"theme1/Spr1x1_1", 112, 2.3f}};
    for (const Seat& seat : seats) {
        // The title's parent is the ribbon. Unequal periods keep the three from rocking in step.
        SceneObject& mascot = AddMascot(*Title.Object().Parent(), seat.sprite, {seat.x, 79}, 68);
        Sway(mascot, mascot.Local.Rotation, -4, 4, seat.period);
    }
}

}  // namespace zorvane::Kit
