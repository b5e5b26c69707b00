/*
 * Advances tweens and works out what each should show at a given time. Update adds the frame's
 * time to each top-level tween's clock and calls Seek, which either calls the show function or,
 * for a sequence, seeks its steps in turn. Steps have no clock of their own in use, so their
 * sequence can also take them backwards.
 */
#include "engine/animation/Tweener.h"

#include <algorithm>
#include <limits>

#include "engine/scene/FrameTime.h"

namespace zorvane {

double TweenState::Length() const {
    return Loops == Forever ? std::numeric_limits<double>::infinity() : Delay + double{Duration} * Loops;
}

bool TweenState::IsAlive() const {
    return !Killed && Target && Target->TweenEpoch() == TargetEpoch;
}

void TweenState::Seek(double time) {
    const bool atEnd = time + FrameTime::Tolerance >= Length();
    const bool beforeStart = time < Delay && !atEnd;
    if (!IsAlive() || (atEnd && Finished) || (beforeStart && !Begun)) return;
    Begun = !beforeStart;
    Finished = atEnd;

    // With a duration of 2 and no delay, time 3.5 is 1.75 passes: pass 1, progress 0.75, or 0.25
    // if that pass runs backwards. At the end, the last pass counts as complete.
    const double passes = atEnd ? Loops : beforeStart || Duration <= 0 ? 0 : (time - Delay) / Duration;
    const double pass = atEnd ? Loops - 1 : std::floor(passes);
    const auto progress = static_cast<float>(runsBackwards(pass) ? 1 - (passes - pass) : passes - pass);

    if (Show) {
        // The ends skip the curve, so that setters comparing with 1 get exactly 1.
        Show(progress <= 0 || progress >= 1 ? progress : Eased(Curve, progress));
    } else {
        if (pass > Pass) finishPass();
        Pass = pass;
        // A step that loops for ever makes the sequence endless.
        showPass(std::isinf(Duration) ? static_cast<float>(time - Delay) : progress * Duration);
    }
    if (atEnd && OnComplete && IsAlive()) OnComplete();
}

bool TweenState::runsBackwards(double pass) const {
    return Looping == LoopType::Yoyo && std::fmod(pass, 2) == 1;
}

void TweenState::finishPass() {
    // No frame falls exactly on the end of a loop, but the steps that end there must still complete.
    showPass(runsBackwards(Pass) ? 0 : Duration);
    // A time of -1 lies before even the steps that start at 0, so each begun step goes back to its
    // start.
    if (Looping == LoopType::Restart) showPass(-1);
}

void TweenState::showPass(float time) {
    // After a loop, undo the later steps from the last one back, so that the earliest start value stands.
    for (auto step = Steps.rbegin(); step != Steps.rend() && step->At > time; ++step) {
        step->Tween->Seek(time - step->At);
    }
    for (const Step& step : Steps) {
        if (step.At <= time && IsAlive()) step.Tween->Seek(time - step.At);
    }
}

Tween Tweener::Start(SceneObject& target, float seconds, std::function<void(float)> show) {
    const auto& state = playing_.emplace_back(std::make_shared<TweenState>());
    state->Target = target;
    state->TargetEpoch = target.TweenEpoch();
    state->Duration = seconds;
    state->Show = std::move(show);
    return Tween(state);
}

void Tweener::Update() {
    // Callbacks may start tweens, which can move the vector's storage; hence the index. The count
    // is taken first, so new tweens wait for the next update.
    for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
        TweenState& tween = *playing_[i];
        if (tween.Nested) continue;
        tween.Clock += tween.Unscaled ? time_.UnscaledDelta : time_.Delta;
        tween.Seek(tween.Clock);
    }
    std::erase_if(playing_,
                  [](const auto& tween) { return tween->Nested || tween->Finished || !tween->IsAlive(); });
}

void Tweener::KillTagged(int tag) {
    for (const auto& tween : playing_) tween->Killed |= tween->Tag == tag;
}

}  // namespace zorvane
