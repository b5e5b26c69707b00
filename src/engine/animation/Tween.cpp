/*
 * Builds tweens and changes them through weak handles. Each factory ends in Progress, which
 * registers a state with the scene's Tweener, and the chained setters then edit that state in
 * place. A sequence is a state without a show function; Insert puts other tweens under its
 * control.
 */
#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/animation/Tweener.h"
#include "engine/scene/Scene.h"

namespace zorvane {

// Runs the change at once, so callers may capture locals by reference. Returning the same handle
// allows chaining, even when the state is gone.
template <class Change>
Tween Tween::edit(Change change) const {
    if (const auto state = state_.lock()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return edit([=](TweenState& tween) { tween.Curve = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return edit([=](TweenState& tween) { tween.Delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return edit([=](TweenState& tween) {
        tween.Loops = count;
        tween.Looping = type;
    });
}

Tween Tween::SetUnscaled() const {
    return edit([](TweenState& tween) { tween.Unscaled = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return edit([&](TweenState& tween) { tween.OnComplete = std::move(callback); });
}

Tween Tween::setTag(int tag) const {
    return edit([=](TweenState& tween) { tween.Tag = tag; });
}

// The present duration becomes the start time: after 0.5 seconds of steps, a step of 0.3 starts at
// 0.5 and stretches the sequence to 0.8.
Tween Tween::Append(const Tween& step) const {
    return edit([&](TweenState& sequence) { Insert(sequence.Duration, step); });
}

Tween Tween::AppendInterval(float seconds) const {
    return edit([=](TweenState& sequence) { sequence.Duration += std::max(seconds, 0.0f); });
}

// The step's length, delay and loops included, is read here, so set those before it joins; a later
// change does not stretch the sequence. Steps with equal start times keep the order in which they
// were inserted.
Tween Tween::Insert(float at, const Tween& step) const {
    return edit([&](TweenState& sequence) {
        const auto tween = step.state_.lock();
        if (!tween) return;
        tween->Nested = true;
        sequence.Duration = std::max(sequence.Duration, at + static_cast<float>(tween->Length()));
        sequence.Steps.insert(std::ranges::upper_bound(sequence.Steps, at, {}, &TweenState::Step::At),
                              {at, tween});
    });
}

// Only marks the state; the Tweener drops it at the end of its next update.
void Tween::Kill() const {
    edit([](TweenState& tween) { tween.Killed = true; });
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsAlive() && !state->Finished;
}

namespace Tweens {
namespace {

/// Moves along the axes where `axes` is 1 and leaves the others to whoever else is moving the target.
Tween moveAlong(SceneObject& target, Float2 axes, Float2 to, float seconds) {
    // The start is taken at the first call, after any delay, and kept for later loops. At 1 the
    // goal is used as it is, free of rounding. With axes {1, 0}, x comes from the tween and y from
    // the present position.
    return Progress(target, seconds, [&target, axes, to, from = std::optional<Float2>()](float t) mutable {
        const Float2 now = target.Position();
        if (!from) from = now;
        target.SetPosition((t == 1 ? to : Lerp(*from, to, t)) * axes + now * (1.0f - axes));
    });
}

}  // namespace

Tween Progress(SceneObject& target, float seconds, std::function<void(float)> show) {
    return target.GetScene().Tweens().Start(target, seconds, std::move(show));
}

Tween Sequence(SceneObject& target) {
    return Progress(target, 0, nullptr);
}

Tween Move(SceneObject& target, Float2 world, float seconds) {
    return moveAlong(target, {1, 1}, world, seconds);
}

Tween MoveX(SceneObject& target, float worldX, float seconds) {
    return moveAlong(target, {1, 0}, Float2(worldX), seconds);
}

Tween MoveY(SceneObject& target, float worldY, float seconds) {
    return moveAlong(target, {0, 1}, Float2(worldY), seconds);
}

Tween LocalMove(SceneObject& target, Float2 local, float seconds) {
    return To(target, target.Local.Position, local, seconds);
}

Tween Scale(SceneObject& target, Float2 scale, float seconds) {
    return To(target, target.Local.Scale, scale, seconds);
}

Tween RotateBy(SceneObject& target, float degrees, float seconds) {
    // Adds only what is new since the last call, so that other rotations of the target survive.
    // For 90 degrees, progress 0.5 adds 45 and 0.75 adds another 22.5.
    return Progress(target, seconds, [&target, degrees, turned = 0.0f](float t) mutable {
        target.Local.Rotation += degrees * t - turned;
        turned = degrees * t;
    });
}

Tween Fade(Tinted& target, float alpha, float seconds) {
    return To(target.Object(), target.Tint.a, alpha, seconds);
}

Tween Tint(Tinted& target, Color color, float seconds) {
    return To(target.Object(), target.Tint, color, seconds);
}

Tween Shake(SceneObject& target, float seconds, float strength, int vibrato, float randomness) {
    Random& chance = target.GetScene().Chance;
    // A vibrato of 10 over 0.5 seconds makes 5 legs. Two is the least, since the first and last
    // points are home and a single leg would not move at all.
    const int jerks = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<Float2> path(jerks + 1, Float2(0));
    float angle = chance.Range(0.0f, 360.0f);
    for (int i = 1; i < jerks; ++i) {
        path[i] = Float2(std::cos(Radians(angle)), std::sin(Radians(angle))) * strength;
        angle += 180 + chance.Range(-randomness, randomness);
    }
    auto show = [&target, jerks, path = std::move(path), home = std::optional<Float2>()](float t) mutable {
        if (!home) home = target.Local.Position;
        const float along = t * static_cast<float>(jerks);
        // At progress 1 the product equals the number of legs, so the clamp keeps to the last leg,
        // whose end is home.
        const int leg = std::clamp(static_cast<int>(along), 0, jerks - 1);
        target.Local.Position = *home + Lerp(path[leg], path[leg + 1], along - static_cast<float>(leg));
    };
    // The default curve would crowd the jerks into the start.
    return Progress(target, seconds, std::move(show)).SetEase(Ease::Linear);
}

void KillTagged(Scene& scene, int tag) {
    scene.Tweens().KillTagged(tag);
}

}  // namespace Tweens
}  // namespace zorvane
