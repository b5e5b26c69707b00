#pragma once

#include "engine/base/Handle.h"
#include "platform/Input.h"

namespace zorvane {

class InputField;
class Scene;
class ScrollView;
class Widget;

/// Decides who gets the finger. A touch that begins on a widget belongs to the interface until it ends; any
/// other belongs to the world.
class TouchRouter {
public:
    explicit TouchRouter(Scene& scene) : scene_(scene) {}

    /// The field that typing goes to.
    Handle<InputField> Focus;

    void Update();
    /// This frame's touch, unless the interface has it.
    std::optional<Touch> WorldTouch() const;
    /// The widget that a tap at these pixels would press, if any.
    Widget* PressableAt(Float2 screen) const;

private:
    Widget* widgetAt(Float2 screen) const;
    void begin(Float2 position);
    void hold(Float2 position);
    void end(const Touch& touch);
    void release(Float2 position, bool tapped);
    void type();

    Scene& scene_;
    bool claimed_ = false;
    bool dragging_ = false;
    Float2 pressedAt_{0, 0};
    Handle<Widget> pressed_;
    Handle<ScrollView> scrolled_;
};

}  // namespace zorvane
