#pragma once

#include <cstdint>
#include <iterator>

namespace zorvane {

/// A seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>((Next() >> 32) * span >> 32));
    }

    /// From `min` to `max`, both included.
    float Range(float min, float max) {
        constexpr float steps = (1 << 24) - 1;
        return min + (max - min) * (static_cast<float>(Next() >> 40) / steps);
    }

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t state_;
};

}  // namespace zorvane
