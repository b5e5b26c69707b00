#include "platform/desktop/Limiter.h"

#include <algorithm>
#include <utility>

#include "platform/SoundFormat.h"

namespace zorvane {

namespace {

constexpr float Ceiling = 0.85f * SoundFormat::FullScale;
/// For each frame: the share of the way that the gain moves, and the share of a peak that is remembered.
constexpr float Attack = 0.12f;
constexpr float Release = 0.9999f;

}  // namespace

void Limiter::Process(std::span<std::int16_t> samples) {
    const float harmless = Ceiling / fullGain_;
    for (std::size_t i = 0; i + 1 < samples.size(); i += SoundFormat::Channels) {
        const Float2 coming{samples[i], samples[i + 1]};
        peak_ = std::max({peak_ * Release, std::abs(coming.x), std::abs(coming.y), harmless});
        gain_ = Lerp(gain_, Ceiling / peak_, Attack);

        const Float2 leaving = std::exchange(delay_[next_], coming) * gain_;
        next_ = (next_ + 1) % delay_.size();
        samples[i] = static_cast<std::int16_t>(RoundToInt(leaving.x));
        samples[i + 1] = static_cast<std::int16_t>(RoundToInt(leaving.y));
    }
}

}  // namespace zorvane
