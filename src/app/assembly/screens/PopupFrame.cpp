#include "app/assembly/screens/PopupFrame.h"

#include "screens/backkey/BackkeyItems.h"
#include "screens/popups/PopupBlockInput.h"
#include "screens/widgets/CanvasFadeIn.h"
#include "screens/widgets/Sounds.h"
#include "screens/widgets/ZoomOutEnable.h"

namespace zorvane::Kit {
namespace {

SceneObject& addModalCanvas(SceneObject& parent, std::string name) {
    SceneObject& root = AddCanvas(parent, std::move(name));
    root.Add<PopupBlockInput>();
    root.Add<BackkeyPressButton>();
    root.Add<SoundOnEnable>(SoundID::POPUP_OPEN);

    SceneObject& veil = AddRect(root, "Veil", RectLayout::Fill({-4, -4}));
    veil.Add<CanvasFadeIn>(veil.Add<CanvasGroup>()).Duration = 0.2f;
    auto& dimmer = veil.Add<Image>(&SpriteNamed(root, "basic/white"));
    dimmer.Fill = SpriteFill::Stretch;
    dimmer.Tint = Color::Rgb(0x0E0728, 0.68f);
    dimmer.BlocksTouches = true;
    return root;
}

SceneObject& addPanel(SceneObject& root, float height) {
    SceneObject& panel = AddImage(root, "ui/panel", {0, 10}, {PopupFrame::Width, height}).Object();
    panel.Add<ZoomOutEnable>();
    return panel;
}

Text& addRibbon(SceneObject& panel, std::string_view title, float top) {
    SceneObject& ribbon = AddImage(panel, "ui/ribbon", {0, top - 6}, {470, 96}).Object();
    return AddText(ribbon, Lettering::Title, title, {0, 10}, {360, 60});
}

}  // namespace

PopupFrame::PopupFrame(SceneObject& parent, std::string name, std::string_view title, float height)
    : Root(addModalCanvas(parent, std::move(name))),
      Panel(addPanel(Root, height)),
      Title(addRibbon(Panel, title, height / 2)),
      height_(height) {}

Button& PopupFrame::AddAnswer(Hue hue, std::string label, int side, Click click) const {
    constexpr float gap = 20;
    const float width = side == 0 ? 340 : (InnerWidth - gap) / 2;
    const Float2 position = FromBottom(ButtonHeight / 2, static_cast<float>(side) * (width + gap) / 2);
    return AddButton(Panel, hue, std::move(label), position, {width, ButtonHeight}, click);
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

}  // namespace zorvane::Kit
