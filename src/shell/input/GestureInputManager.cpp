/*
 * Listens for a pinch, a short press and a long press on the same touches, and passes them on as
 * move, scale, paint and hold events. The handlers work out the change since their last report and
 * hand it to the `ProcessInput` methods, which raise it only if the current mode allows it. A
 * pinch or long press that begins resets the short press, so that one touch is not also taken for
 * a tap. `Init` must run before these gestures are heard.
 */
#include "shell/input/GestureInputManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "platform/Platform.h"
#include "platform/ScreenMetrics.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/input/gestures/GestureHub.h"
#include "shell/input/gestures/OneTouchGesture.h"
#include "shell/input/gestures/ScaleGesture.h"
#include "shell/input/gestures/TapGesture.h"

namespace zorvane {
namespace {

constexpr float LongPressSeconds = 0.15f;
constexpr float LongPressThresholdCm = 0.1f;
constexpr float CmPerInch = 2.54f;

}  // namespace

GestureInputManager::GestureInputManager() {
    hub_ = Game::Instance->GetScene().Root().AddChild("Gestures").Add<GestureHub>();
    const float dpi = Global::Instance->Host->display.Dpi();
    // At 254 dpi the slack is 20 pixels, at 400 dpi 31. A dpi of 0 or less keeps the default of
    // 20.
    if (dpi > 0) distanceCheckTouch_ = RoundToInt(static_cast<float>(dpi * inchToCheckTouch));
    subscriptions_.Add(gameE_.RequestChangeInputMode, this, &GestureInputManager::OnRequestChangeInputMode);
}

GestureInputManager::~GestureInputManager() = default;

void GestureInputManager::Init() {
    GestureHub& hub = *hub_;
    scaleGesture_ = &hub.Add<ScaleGesture>(/*zoomSpeed*/ 1.0f);
    subscriptions_.Add(scaleGesture_->OnStateChange, this, &GestureInputManager::onScale);

    // With the default settings it begins in the frame the finger comes down, and straying never
    // fails it.
    shortPressGesture_ = &hub.Add<OneTouchGesture>(OneTouchGesture::Settings{});
    subscriptions_.Add(shortPressGesture_->OnStateChange, this, &GestureInputManager::onShortPress);

    // The 0.1 cm becomes pixels: 10 at 254 dpi. A finger that strays further before the 0.15
    // seconds are up makes no long press until it is lifted and put down again.
    const float threshold =
        LongPressThresholdCm / CmPerInch * ScreenMetrics::Of(Global::Instance->Host->display).Dpi;
    longPressGesture_ = &hub.Add<OneTouchGesture>(
        OneTouchGesture::Settings{.MinimumDuration = LongPressSeconds, .Threshold = threshold});
    subscriptions_.Add(longPressGesture_->OnStateChange, this, &GestureInputManager::onLongPress);

    // Ready for a mode that drags the view; no mode does yet.
    panGesture_ = &hub.Add<OneTouchGesture>(
        OneTouchGesture::Settings{.MinimumTravel = static_cast<float>(distanceCheckTouch_)});
    mode_ = InputFlag::NONE;
}

void GestureInputManager::OnRequestChangeInputMode(InputFlag newMode) {
    if (newMode == mode_) return;
    // A finger still down must not act in the new mode, so its gesture is dropped without an
    // `Ended`, and thus without a paint.
    resetGestures();
    mode_ = newMode;
    gameE_.OnChangeInputFlag.Raise(newMode);
}

void GestureInputManager::ProcessInputMove(Float2 delta) {
    if (HasAny(mode_, InputFlag::MOVE)) gameE_.OnInputMove.Raise(delta);
}

void GestureInputManager::ProcessInputScale(float scale, Float2 focus) {
    if (scale != 1 && HasAny(mode_, InputFlag::SCALE)) gameE_.OnInputScale.Raise(scale, focus);
}

void GestureInputManager::ProcessInputPaint(Float2 position, Float2 direction) {
    if (HasAny(mode_, InputFlag::PAINT)) gameE_.OnInputPaint.Raise(position, direction);
}

void GestureInputManager::ProcessInputSwipe(Float2 vector) {
    if (HasAny(mode_, InputFlag::SWIPE)) gameE_.OnInputSwipe.Raise(vector);
}

TapGesture& GestureInputManager::CreateTapGesture() {
    if (!tapGesture_) {
        tapGesture_ = &hub_->Add<TapGesture>(static_cast<float>(distanceCheckTouch_));
        subscriptions_.Add(tapGesture_->OnStateChange, [](GestureRecognizer&) {});
    }
    return *tapGesture_;
}

void GestureInputManager::onScale(GestureRecognizer& gesture) {
    const Float2 focus = gesture.Focus();
    switch (gesture.State()) {
        case GestureState::Began:
            // The pinch is fed first, so this drops the press before a second finger can end it
            // and paint.
            shortPressGesture_->Reset();
            lastScalePos_ = focus;
            break;
        case GestureState::Executing:
            ProcessInputMove(focus - lastScalePos_);
            ProcessInputScale(scaleGesture_->ScaleMultiplier(), focus);
            ignorePaintAtEnd_ = true;
            lastScalePos_ = focus;
            break;
        default: break;
    }
}

void GestureInputManager::onShortPress(GestureRecognizer& gesture) {
    const Float2 focus = gesture.Focus();
    switch (gesture.State()) {
        case GestureState::Began:
            ignorePaintAtEnd_ = false;
            lastMovePos_ = focus;
            break;
        case GestureState::Executing:
            // A finger that has barely moved is still a tap.
            if (!ignorePaintAtEnd_ && Length(focus - lastMovePos_) < distanceCheckTouch_) break;
            // From here every movement counts, however small. The first delta is the whole way
            // from where the finger came down, as `lastMovePos_` stood still until now.
            ignorePaintAtEnd_ = true;
            ProcessInputMove(focus - lastMovePos_);
            lastMovePos_ = focus;
            break;
        case GestureState::Ended:
            // The lifting frame can move the focus without an `Executing`, so the whole travel is
            // checked again here.
            if (!ignorePaintAtEnd_ && Length(shortPressGesture_->Travel()) < distanceCheckTouch_) {
                ProcessInputPaint(worldPoint(focus), {0, 0});
            }
            ignorePaintAtEnd_ = false;
            break;
        default: break;
    }
}

void GestureInputManager::onLongPress(GestureRecognizer& gesture) {
    switch (gesture.State()) {
        case GestureState::Began:
            // Lifting the finger after a hold thus paints no tap.
            shortPressGesture_->Reset();
            lastDragPos_.reset();
            gameE_.OnInputHoldActive.Raise(worldPoint(gesture.Focus()));
            break;
        case GestureState::Executing: {
            const Float2 point = worldPoint(gesture.Focus());
            // The first step paints a point with no direction, later ones a stroke from the last
            // point. Points (2, 1) and (2, 2) give (2, 1) with (0, 0), then (2, 1) with (0, 1).
            lastDragPos_ ? ProcessInputPaint(*lastDragPos_, point - *lastDragPos_)
                         : ProcessInputPaint(point, {0, 0});
            lastDragPos_ = point;
            break;
        }
        case GestureState::Ended: lastDragPos_.reset(); break;
        default: break;
    }
}

Float2 GestureInputManager::worldPoint(Float2 screen) const {
    return gCamera_->ScreenToWorld(screen);
}

void GestureInputManager::resetGestures() {
    // A mode may be requested before `Init`, when there are no recognisers yet; `Init` creates all
    // three together.
    if (!hub_ || !scaleGesture_) return;
    scaleGesture_->Reset();
    shortPressGesture_->Reset();
    longPressGesture_->Reset();
}

}  // namespace zorvane
