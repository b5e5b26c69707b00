#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "shell/Global.h"
#include "shell/input/InputFlag.h"

namespace zorvane {

class GestureHub;
class GestureRecognizer;
class OneTouchGesture;
class ScaleGesture;
class TapGesture;

/// Turns the finger's gestures (pinch, press, hold and drag) into the input events of the bus, as far as
/// the input mode lets them through. Holding the finger down is always told.
class GestureInputManager {
public:
    /// 2 mm, in inches: a tap may wander this far.
    static constexpr double inchToCheckTouch = 0.07874015718698502;

    GestureInputManager();
    /// The recognisers stay with the scene, which outlives every touch; they no longer reach this.
    ~GestureInputManager();
    GestureInputManager(const GestureInputManager&) = delete;
    GestureInputManager& operator=(const GestureInputManager&) = delete;

    void Init();

    InputFlag InputMode() const { return mode_; }
    /// In pixels.
    int DistanceCheckTouch() const { return distanceCheckTouch_; }

    void OnRequestChangeInputMode(InputFlag newMode);
    void ProcessInputMove(Float2 delta);
    void ProcessInputScale(float scale, Float2 focus);
    void ProcessInputPaint(Float2 position, Float2 direction);
    void ProcessInputSwipe(Float2 vector);
    /// Adds a tap recogniser that sees every touch and does nothing with it; a second call keeps the first.
    TapGesture& CreateTapGesture();

private:
    void onScale(GestureRecognizer& gesture);
    void onShortPress(GestureRecognizer& gesture);
    void onLongPress(GestureRecognizer& gesture);
    Float2 worldPoint(Float2 screen) const;
    void resetGestures();

    GameEvents& gameE_ = *Global::Instance->GameE;
    Camera* gCamera_ = Global::Instance->GCamera;
    Handle<GestureHub> hub_;
    TapGesture* tapGesture_ = nullptr;
    ScaleGesture* scaleGesture_ = nullptr;
    OneTouchGesture* shortPressGesture_ = nullptr;
    OneTouchGesture* longPressGesture_ = nullptr;
    OneTouchGesture* panGesture_ = nullptr;
    Subscriptions subscriptions_;

    InputFlag mode_ = InputFlag::NONE;
    bool ignorePaintAtEnd_ = false;
    int distanceCheckTouch_ = 20;
    Float2 lastScalePos_{0, 0};
    Float2 lastMovePos_{0, 0};
    std::optional<Float2> lastDragPos_;
};

}  // namespace zorvane
