#pragma once

#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "view/sound/SoundID.h"

namespace zorvane {
class Clip;
class ToggleSlide;
}  // namespace zorvane

/// What every screen is made of. A position is that of the middle, measured from the parent's middle.
namespace zorvane::Kit {

/// The least that a finger can be asked to hit.
inline constexpr float TouchSize = 88;
inline constexpr float ButtonHeight = 96;

enum class Lettering {
    Title,    ///< White, on a ribbon or a button.
    Display,  ///< White and large, straight on the background.
    Light,    ///< White running text, on something dark.
    Heading,  ///< This and the rest are dark, for a panel.
    Body,
    Caption,
};

enum class Hue { Pink, Purple, Green, Orange };

const Sprite& SpriteNamed(const SceneObject& object, std::string_view name);
TextStyle StyleOf(const SceneObject& object, Lettering lettering);

/// A new child that is a canvas of its own, inactive. Until told otherwise it is drawn above the in-game
/// screen and below the popups of the stack.
SceneObject& AddCanvas(SceneObject& parent, std::string name);
SceneObject& AddBox(SceneObject& parent, std::string name, Float2 position, Float2 size);
/// Has an object keep to a point of its parent, at `position` from it, instead of to its middle.
void Pin(SceneObject& object, Float2 anchor, Float2 position);
Image& AddImage(SceneObject& parent, std::string_view sprite, Float2 position, Float2 size);
Text& AddText(SceneObject& parent, Lettering lettering, std::string_view text, Float2 position, Float2 size);

/// A button's click, or none for one whose handler makes the sound.
using Click = std::optional<SoundID>;

/// A button with nothing to show yet.
Button& AddTouchArea(SceneObject& parent, std::string name, Float2 position, Float2 size,
                     Click click = SoundID::BTN_CLICK_NEUTRAL);
Button& AddButton(SceneObject& parent, Hue hue, const std::string& label, Float2 position, Float2 size,
                  Click click = SoundID::BTN_CLICK_NEUTRAL);
Text& LabelOf(Button& button);
/// Puts a picture at the button's left end, and moves the label aside.
Image& AddIcon(Button& button, std::string_view sprite);
Button& AddIconButton(SceneObject& parent, Hue hue, std::string name, std::string_view sprite,
                      Float2 position, Float2 size = Float2(TouchSize),
                      Click click = SoundID::BTN_CLICK_NEUTRAL);

struct Toggle {
    Button& Tap;
    ToggleSlide& Slide;
};

Toggle AddToggle(SceneObject& parent, std::string name, Float2 position);

/// Has the button call a method of `owner`.
template <class Owner, class Method>
void Bind(Button& button, Owner& owner, Method method) {
    button.Bind([&owner, method] { (owner.*method)(); });
}

/// An empty clip that goes round for as long as the object is shown, even while the game's time is stopped.
Clip& AddLoop(SceneObject& object, float period);
/// Swings a number of the object to and fro for as long as it is shown.
void Sway(SceneObject& object, float& value, float from, float to, float period);
/// Makes the object swell and shrink gently.
void Pulse(SceneObject& object);

}  // namespace zorvane::Kit
