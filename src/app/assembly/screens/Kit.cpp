/*
 * Supplies the building blocks that the screens are put together from: canvases, boxes, pictures,
 * texts, buttons, toggles and looping motions. The larger ones are made of the smaller, so a
 * button is a touch area with a picture on the same object and a text or icon as its child. Looks
 * come from two tables indexed by enum, and sprites and fonts are found through the scene of the
 * object passed in, which must therefore already belong to a scene.
 */
#include "app/assembly/screens/Kit.h"

#include "app/assembly/Assembly.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "screens/widgets/Sounds.h"
#include "screens/widgets/ToggleSlide.h"
#include "view/Layers.h"

namespace zorvane::Kit {
namespace {

// The font is kept by name because a constant table cannot hold a loaded one. StyleOf looks it up
// and fills in the style's Face.
struct LetteringLook {
    std::string_view font;
    TextStyle style;
};

constexpr Color PanelInk = Color::Rgb(0x3B2A78);

// Indexed by the value of Lettering, with no check, so entries must stay in the order of that
// enum.
constexpr LetteringLook Letterings[] = {
    {"title",
     {.Size = 48,
      .LineHeight = 1,
      .Shadow = {0, -0.06f},
      .ShadowInk = Color::Rgb(0x3A0A3C, 0.4f),
      .Wraps = false}},
    {"title",
     {.Size = 88,
      .LineHeight = 1,
      .Shadow = {0, -0.06f},
      .ShadowInk = Color::Rgb(0x140A3C, 0.6f),
      .Wraps = false}},
    {"text", {.Size = 30}},
    {"title", {.Size = 42, .Ink = Color::Rgb(0x5636C2), .LineHeight = 1.1f}},
    {"text", {.Size = 32, .Ink = PanelInk, .LineHeight = 1.3f}},
    {"text", {.Size = 24, .Ink = Color::Rgb(0x7568AB)}},
};

struct HueLook {
    std::string_view sprite;
    // Used as the shadow ink of the button's label, so that the text matches the button's colour.
    Color edge;
};

// Indexed by the value of Hue, so it too must keep the order of its enum.
constexpr HueLook Hues[] = {
    {"ui/button_pink", Color::Rgb(0xB81F5A)},
    {"ui/button_purple", Color::Rgb(0x4A2CB0)},
    {"ui/button_green", Color::Rgb(0x177A35)},
    {"ui/button_orange", Color::Rgb(0xBF550C)},
};

/// A button's face lies above its middle, because of its lip.
constexpr Float2 FaceCenter{0, 4};
constexpr Float2 IconSize{56, 56};

Button& addBlankButton(SceneObject& parent, Hue hue, std::string name, Float2 position, Float2 size,
                       Click click) {
    Button& button = AddTouchArea(parent, std::move(name), position, size, click);
    button.Object().Add<Image>(&SpriteNamed(parent, Hues[static_cast<int>(hue)].sprite));
    return button;
}

// Ends on the value it began with, so a loop closes without a jump. Pulse gives 1 at 0, 1.05 at
// 0.7 and 1 again at 1.4 seconds.
std::vector<Key> thereAndBack(float from, float to, float period) {
    return {{0, from}, {period / 2, to, Ease::InOutSine}, {period, from, Ease::InOutSine}};
}

}  // namespace

const Sprite& SpriteNamed(const SceneObject& object, std::string_view name) {
    return object.GetScene().GetAssets().GetSprite(name);
}

// Returns a copy, so callers may change size, ink or alignment without touching the table.
TextStyle StyleOf(const SceneObject& object, Lettering lettering) {
    const LetteringLook& look = Letterings[static_cast<int>(lettering)];
    TextStyle style = look.style;
    style.Face = &object.GetScene().GetAssets().GetFont(look.font);
    return style;
}

SceneObject& AddCanvas(SceneObject& parent, std::string name) {
    constexpr int aboveTheMatch = 8;
    // Created switched off, so a canvas that should show at once has to be activated by its
    // builder, as the debug menu does.
    SceneObject& object = parent.AddChild(std::move(name), false);
    object.Add<Canvas>(DesignSize).Sort(SortingLayers::UI, aboveTheMatch);
    object.Add<CanvasGroup>();
    return object;
}

SceneObject& AddBox(SceneObject& parent, std::string name, Float2 position, Float2 size) {
    return AddRect(parent, std::move(name), RectLayout::Centered(position, size));
}

void Pin(SceneObject& object, Float2 anchor, Float2 position) {
    RectTransform& rect = *object.Get<RectTransform>();
    // Joining both anchors in one point stops the object from stretching with its parent. They are
    // set before the position, which is measured from them.
    rect.AnchorMin = rect.AnchorMax = anchor;
    rect.SetAnchoredPosition(position);
}

Image& AddImage(SceneObject& parent, std::string_view sprite, Float2 position, Float2 size) {
    // The object is named after its sprite; a caller that wants another name sets it afterwards.
    return AddBox(parent, std::string(sprite), position, size).Add<Image>(&SpriteNamed(parent, sprite));
}

Text& AddText(SceneObject& parent, Lettering lettering, std::string_view text, Float2 position, Float2 size) {
    return AddBox(parent, "Text", position, size).Add<Text>(StyleOf(parent, lettering), text);
}

Button& AddTouchArea(SceneObject& parent, std::string name, Float2 position, Float2 size, Click click) {
    SceneObject& object = AddBox(parent, std::move(name), position, size);
    auto& button = object.Add<Button>();
    // Without a click there is no sound component at all, which is how a toggle's touch area is
    // made.
    if (click) object.Add<BtnSound>(button, *click);
    return button;
}

Button& AddButton(SceneObject& parent, Hue hue, const std::string& label, Float2 position, Float2 size,
                  Click click) {
    Button& button = addBlankButton(parent, hue, label, position, size, click);
    Text& text = AddText(button.Object(), Lettering::Title, label, FaceCenter, size - Float2(44, 26));
    // Lettering grows with the button: a height of 80 gives 36.8. The label's box is smaller than
    // the button by 44 and 26, so 212 by 80 leaves 168 by 54.
    text.Style.Size = 0.46f * size.y;
    text.Style.ShadowInk = Hues[static_cast<int>(hue)].edge;
    return button;
}

// Takes the first text under the button and does not test for null, so it must not be used on a
// button from AddIconButton, which has an icon but no text.
Text& LabelOf(Button& button) {
    return *button.Object().GetInChildren<Text>();
}

Image& AddIcon(Button& button, std::string_view sprite) {
    RectTransform& label = *LabelOf(button).Object().Get<RectTransform>();
    // Read before the label's edge moves, because the icon takes the room this frees. On a button
    // 256 wide the label starts at -106; the icon then spans -106 to -50 and the label starts at
    // -44.
    const float left = label.OffsetMin.x;
    label.OffsetMin.x += IconSize.x + 6;
    return AddImage(button.Object(), sprite, FaceCenter + Float2(left + IconSize.x / 2, 0), IconSize);
}

Button& AddIconButton(SceneObject& parent, Hue hue, std::string name, std::string_view sprite,
                      Float2 position, Float2 size, Click click) {
    Button& button = addBlankButton(parent, hue, std::move(name), position, size, click);
    AddImage(button.Object(), sprite, FaceCenter, IconSize);
    return button;
}

// The touch area is wider than the track, 144 against 112, to be easier to hit. The knob's middle
// travels between -28 and 28, and with a half width of 28 that brings it flush with either end of
// the track.
Toggle AddToggle(SceneObject& parent, std::string name, Float2 position) {
    Button& button = AddTouchArea(parent, std::move(name), position, {144, TouchSize}, std::nullopt);
    SceneObject& object = button.Object();
    Image& track = AddImage(object, "ui/toggle_off", {0, 0}, {112, 56});
    Image& knob = AddImage(object, "ui/toggle_knob", {0, 0}, {56, 56});
    return {button, object.Add<ToggleSlide>(ToggleSlide::Parts{
                        .SlideBtn = *knob.Object().Get<RectTransform>(),
                        .Background = track,
                        .BackgroundActive = SpriteNamed(parent, "ui/toggle_on"),
                        .BackgroundDeactive = *track.Picture,
                        .ActivePosition = 28,
                        .DeactivePosition = -28,
                    })};
}

Clip& AddLoop(SceneObject& object, float period) {
    auto& animator = object.Add<Animator>();
    // Unscaled time keeps the loop moving while the game's time is stopped, and PlaysOnEnable
    // starts it when a hidden screen is shown.
    animator.PlaysOnEnable = animator.Unscaled = true;
    return animator.AddClip("Loop", period).Loop();
}

// The track writes to the value through a reference, so it must live as long as the animator. Pass
// a field of the object itself, not a local variable.
void Sway(SceneObject& object, float& value, float from, float to, float period) {
    AddLoop(object, period).Track(value, thereAndBack(from, to, period));
}

void Pulse(SceneObject& object) {
    constexpr float period = 1.4f;
    AddLoop(object, period).Track(object.Local.Scale, thereAndBack(1, 1.05f, period));
}

}  // namespace zorvane::Kit
