#pragma once

#include "engine/ui/Widget.h"

namespace zorvane {

/// Makes its rectangle a button. Everything on and below its object sinks a little under the finger.
class Button : public Widget, public Pressable {
public:
    explicit Button(SceneObject& object) : Widget(object) { BlocksTouches = true; }

    Event<> OnClick;
    bool Interactable = true;

    /// Adds a handler for as long as the button exists.
    void Bind(std::function<void()> handler) { listen(OnClick, std::move(handler)); }

    void Affect(UIFrame& frame) const override;
    void OnPress(Float2 position) override;
    void OnRelease(Float2 position, bool tapped) override;

private:
    void OnDisable() override;
    void Update() override;

    bool held_ = false;
    float depth_ = 0;
};

}  // namespace zorvane
