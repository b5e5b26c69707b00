/*
 * Shows a switch as on or off by moving its knob and swapping its background. It holds the shown
 * state but hears no input; the owner calls `Show`, also once at the start, since construction
 * leaves the picture as it was.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace zorvane {

/// The picture of a switch. Whoever hears its button tells it what to show.
class ToggleSlide : public Component {
public:
    // The referenced objects must outlive the switch; the positions are x coordinates of the knob.
    struct Parts {
        RectTransform& SlideBtn;
        Image& Background;
        const Sprite& BackgroundActive;
        const Sprite& BackgroundDeactive;
        float ActivePosition = 0;
        float DeactivePosition = 0;
    };

    ToggleSlide(SceneObject& object, const Parts& parts) : Component(object), parts_(parts) {}

    bool IsActive() const { return isActive_; }
    void Active() { Show(true); }
    void Deactive() { Show(false); }

    void Show(bool isActive) {
        isActive_ = isActive;
        const float x = isActive ? parts_.ActivePosition : parts_.DeactivePosition;
        // Only x changes; the knob keeps the height its layout gave it.
        parts_.SlideBtn.SetAnchoredPosition({x, parts_.SlideBtn.AnchoredPosition().y});
        parts_.Background.Picture = isActive ? &parts_.BackgroundActive : &parts_.BackgroundDeactive;
    }

private:
    Parts parts_;
    bool isActive_ = false;
};

}  // namespace zorvane
