#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace zorvane {

/// Stereo sound on its way from single notes to a finished file.
class Recording {
public:
    /// `pan` runs from -1, left, to 1, right.
    void Add(std::span<const float> note, double atSeconds, float gain, float pan);
    /// Adds the echoes of a room, which take `seconds` to die away.
    void Reverberate(float amount, float seconds);
    /// Lays whatever rings on past `seconds` over the start, so that the end runs into it without a seam.
    void WrapAt(double seconds);
    /// Fades out where the rest is too quiet to miss.
    void TrimTail();
    void Normalise(float peakDecibels);

    std::string EncodeWav() const;

private:
    float peak() const;

    std::vector<Float2> frames_;
};

}  // namespace zorvane
