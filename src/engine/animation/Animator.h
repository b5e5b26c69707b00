#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

namespace zorvane {

/// A value at a moment, and the curve by which it is reached from the key before.
struct Key {
    float Time = 0;
    float Value = 0;
    Ease Curve = Ease::Linear;
};

/// A keyframed animation of numbers that live on, or below, its animator's object.
class Clip {
public:
    Clip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    Clip& Track(float& value, std::vector<Key> keys);
    /// Both axes together, as for a uniform scale.
    Clip& Track(Float2& value, const std::vector<Key>& keys);
    Clip& Loop();
    /// Called each time the clip reaches its end.
    Clip& OnEnd(std::function<void()> callback);

private:
    friend class Animator;

    struct Channel {
        float* value;
        std::vector<Key> keys;
    };

    void show(float time) const;

    std::string name_;
    float length_;
    bool loops_ = false;
    std::vector<Channel> channels_;
    std::function<void()> onEnd_;
};

/// Plays one of its named clips at a time. Being disabled stops it.
class Animator : public Component {
public:
    using Component::Component;

    Clip& AddClip(std::string name, float length) { return clips_.emplace_back(std::move(name), length); }
    /// From its start, whatever was playing.
    void Play(std::string_view name);
    /// The name of the clip that is playing; empty when none is.
    std::string_view Playing() const { return playing_ ? playing_->name_ : std::string_view(); }

    /// Starts the first clip each time the animator is enabled.
    bool PlaysOnEnable = false;
    bool Unscaled = false;

private:
    void OnEnable() override;
    void OnDisable() override { playing_ = nullptr; }
    void Update() override;

    std::deque<Clip> clips_;
    const Clip* playing_ = nullptr;
    float time_ = 0;
};

}  // namespace zorvane
