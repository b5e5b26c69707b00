#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/animation/Ease.h"
#include "engine/scene/SceneObject.h"

namespace zorvane {

struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int Forever = -1;

/// A handle to a change over time, or to a sequence of them. A tween starts by itself, from whatever value it
/// finds when its turn comes, and eases out quadratically unless told otherwise. It dies with its target, and
/// when its target goes back to a pool; a handle to a dead tween does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Plays on while the game's time is stopped.
    Tween SetUnscaled() const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Any enumeration will do; `Tweens::KillTagged` takes the same one.
    template <class Tag>
    Tween SetTag(Tag tag) const {
        return setTag(static_cast<int>(tag));
    }

    /// For sequences. A tween that joins one is played by it from then on.
    Tween Append(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween Insert(float at, const Tween& step) const;

    /// Ends it where it stands, without its callback.
    void Kill() const;
    bool IsActive() const;

private:
    Tween setTag(int tag) const;

    template <class Change>
    Tween edit(Change change) const;

    std::weak_ptr<TweenState> state_;
};

namespace Tweens {

/// Calls `show` with the eased progress, from 0 to 1.
Tween Progress(SceneObject& target, float seconds, std::function<void(float)> show);
Tween Sequence(SceneObject& target);

/// Changes a number, point or colour that lives as long as `target` does.
template <class Value>
Tween To(SceneObject& target, Value& value, std::type_identity_t<Value> to, float seconds) {
    return Progress(target, seconds, [&value, to, from = std::optional<Value>()](float t) mutable {
        if (!from) from = value;
        value = t == 1 ? to : Lerp(*from, to, t);
    });
}

Tween Move(SceneObject& target, Float2 world, float seconds);
Tween MoveX(SceneObject& target, float worldX, float seconds);
Tween MoveY(SceneObject& target, float worldY, float seconds);
Tween LocalMove(SceneObject& target, Float2 local, float seconds);
Tween Scale(SceneObject& target, Float2 scale, float seconds);
Tween RotateBy(SceneObject& target, float degrees, float seconds);
Tween Fade(Tinted& target, float alpha, float seconds);
Tween Tint(Tinted& target, Color color, float seconds);
/// Jerks about `vibrato` times a second, each time back the way it came give or take `randomness` degrees,
/// and ends where it began.
Tween Shake(SceneObject& target, float seconds, float strength, int vibrato, float randomness = 90);

void KillTagged(Scene& scene, int tag);

template <class Tag>
void KillTagged(Scene& scene, Tag tag) {
    KillTagged(scene, static_cast<int>(tag));
}

}  // namespace Tweens
}  // namespace zorvane
