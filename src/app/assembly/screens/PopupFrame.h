#pragma once

#include "app/assembly/screens/Kit.h"
#include "screens/stack/UIManager.h"

namespace zorvane::Kit {

/// Makes `root`, a canvas, the screen of that type, and enters it with the stack.
template <class Screen, class... Args>
Screen& AddScreen(SceneObject& root, SceneType type, Args&&... args) {
    auto& screen = root.Add<Screen>(std::forward<Args>(args)...);
    screen.Type = type;
    Global::Instance->UIMgr->AllScenes.push_back(&screen);
    return screen;
}

/// A panel under a ribbon that pops in with a sound, dims what is behind it and takes every touch and the
/// back key. It shows while `Root` is active.
class PopupFrame {
public:
    static constexpr float Width = 620;
    /// The tallest panel. Of two this tall, the upper one hides the other.
    static constexpr float FullHeight = 894;
    /// What the panel's rim leaves of its width.
    static constexpr float InnerWidth = 532;

    PopupFrame(SceneObject& parent, std::string name, std::string_view title, float height);

    SceneObject& Root;
    SceneObject& Panel;
    Text& Title;

    /// The point that lies so far below the ribbon, or above the panel's lower rim.
    Float2 FromTop(float distance, float x = 0) const { return {x, height_ / 2 - HeadHeight - distance}; }
    Float2 FromBottom(float distance, float x = 0) const { return {x, FootHeight - height_ / 2 + distance}; }

    /// A button at the foot of the panel: alone in the middle, or one of a pair with `side` -1 or 1.
    Button& AddAnswer(Hue hue, const std::string& label, int side = 0,
                      Click click = SoundID::BTN_CLICK_POSITIVE) const;
    /// The one answer to a popup that only tells something. The back key presses it too.
    void AddAcknowledgement(SceneBase& popup, const std::string& label) const;
    /// The cross in the corner, which the back key presses too.
    Button& AddCloseButton() const;
    void PressOnBackKey(Button& button) const;

    /// A text between the ribbon and the answers. From then on the panel is as tall as that needs.
    LinkedText& AddMessage() const;
    /// A few pieces that sit on the ribbon and rock.
    void AddMascots() const;

private:
    static constexpr float HeadHeight = 72;
    static constexpr float FootHeight = 44;

    float height_;
};

}  // namespace zorvane::Kit
