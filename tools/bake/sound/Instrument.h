#pragma once

#include <vector>

namespace zorvane {

/// A voice made of sine waves and a band of noise, all of which follow one bending pitch.
/// Times are in seconds, intervals in semitones; a decay is the time it takes to fall to about a third.
struct Instrument {
    struct Partial {
        float Ratio;
        float Gain;
        float Decay;
    };
    struct Breath {
        float Gain = 0;
        float Decay = 1;
        /// Higher is narrower, and closer to a whistle.
        float Resonance = 1;
    };
    /// A note starts `Interval` away from its pitch and slides home.
    struct Scoop {
        float Interval = 0;
        float Decay = 1;
    };
    struct Wobble {
        float Interval = 0;
        float Hertz = 0;
        float Decay = 1;
    };

    std::vector<Partial> Partials;
    Breath Noise;
    Scoop Glide;
    Wobble Vibrato;
    float Attack = 0;
    float Release = 0;

    /// One note, held for `seconds` and then released. Pitch 69 is the A above middle C.
    std::vector<float> Play(int pitch, float seconds) const;
};

}  // namespace zorvane
