#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/base/Math.h"

namespace zorvane {

/// Amplifies the finished mix, but eases off just ahead of any peak that would clip.
class Limiter {
public:
    explicit Limiter(float gain) : fullGain_(gain), gain_(gain) {}

    void Process(std::span<std::int16_t> samples);

private:
    float fullGain_;
    float gain_;
    float peak_ = 0;
    /// The sound waits here for a moment, which gives the gain time to get out of its way.
    std::array<Float2, 64> delay_{};
    std::size_t next_ = 0;
};

}  // namespace zorvane
