/*
 * Plays keyframed clips by writing interpolated numbers straight into the variables their channels
 * point to. Play picks a clip and shows its first moment at once; Update then moves the clock and
 * handles the end or the next loop.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/FrameTime.h"

namespace zorvane {
namespace {

// Needs at least one key, sorted by time. The later key's curve shapes the way to it: from 0 at
// time 0 to 10 at time 1, a linear key gives 2.5 at 0.25.
float valueAt(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    if (next == keys.begin()) return keys.front().Value;
    if (next == keys.end()) return keys.back().Value;
    const Key& last = next[-1];
    return Lerp(last.Value, next->Value, Eased(next->Curve, (time - last.Time) / (next->Time - last.Time)));
}

}  // namespace

Clip& Clip::Track(float& value, std::vector<Key> keys) {
    channels_.push_back({&value, std::move(keys)});
    return *this;
}

Clip& Clip::Track(Float2& value, const std::vector<Key>& keys) {
    return Track(value.x, keys).Track(value.y, keys);
}

Clip& Clip::Loop() {
    loops_ = true;
    return *this;
}

Clip& Clip::OnEnd(std::function<void()> callback) {
    onEnd_ = std::move(callback);
    return *this;
}

void Clip::show(float time) const {
    for (const Channel& channel : channels_) *channel.value = valueAt(channel.keys, time);
}

void Animator::Play(std::string_view name) {
    const auto clip = std::ranges::find(clips_, name, &Clip::name_);
    if (clip == clips_.end()) return Log::Error("No clip named \"{}\"", name);
    playing_ = &*clip;
    time_ = 0;
    playing_->show(0);
}

void Animator::OnEnable() {
    if (PlaysOnEnable && !clips_.empty()) Play(clips_.front().name_);
}

void Animator::Update() {
    if (!playing_) return;
    const Clip& clip = *playing_;
    time_ += Unscaled ? unscaledDeltaTime() : deltaTime();
    if (time_ + FrameTime::Tolerance < clip.length_) return clip.show(time_);

    // The overshoot carries into the next loop: a clip of length 1 at time 1.02 goes on from 0.02.
    time_ -= clip.length_;
    clip.show(clip.loops_ ? time_ : clip.length_);
    // Cleared before the callback, which may play another clip that must not be stopped here.
    if (!clip.loops_) playing_ = nullptr;
    if (clip.onEnd_) clip.onEnd_();
}

}  // namespace zorvane
