#pragma once

#include <vector>

#include "engine/animation/Tween.h"

namespace zorvane {

struct FrameTime;

/// What a `Tween` handle points to.
struct TweenState {
    struct Step {
        float At = 0;
        std::shared_ptr<TweenState> Tween;
    };

    Handle<SceneObject> Target;
    unsigned TargetEpoch = 0;
    std::function<void(float)> Show;  ///< Empty for a sequence.
    std::vector<Step> Steps;          ///< In the order of their start times.
    std::function<void()> OnComplete;
    std::optional<int> Tag;

    float Duration = 0;
    float Delay = 0;
    Ease Curve = Ease::OutQuad;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool Unscaled = false;

    double Clock = 0;
    double Pass = 0;  ///< The loop that a sequence last showed.
    bool Nested = false;
    bool Killed = false;
    bool Begun = false;
    bool Finished = false;

    /// From its start to the end of its last loop.
    double Length() const;
    bool IsAlive() const;
    /// Shows it as it is `time` seconds after its start, going back if need be.
    void Seek(double time);

private:
    bool runsBackwards(double pass) const;
    void finishPass();
    void showPass(float time);
};

/// Plays the scene's tweens.
class Tweener {
public:
    explicit Tweener(const FrameTime& time) : time_(time) {}

    void Reserve(int tweens) { playing_.reserve(tweens); }
    Tween Start(SceneObject& target, float seconds, std::function<void(float)> show);
    void Update();
    void KillTagged(int tag);
    void Clear() { playing_.clear(); }
    int Count() const { return static_cast<int>(playing_.size()); }

private:
    const FrameTime& time_;
    std::vector<std::shared_ptr<TweenState>> playing_;
};

}  // namespace zorvane
