#pragma once

#include <vector>

#include "bake/sound/Instrument.h"
#include "bake/sound/Notation.h"
#include "bake/sound/Recording.h"

namespace zorvane {

/// One sound, be it a click or the whole tune: who plays what, in how big a room, and how loud.
struct Score {
    struct Track {
        Instrument Voice;
        Line Part;
        float StepSeconds;
        float Gain;
        float Pan;
    };

    std::vector<Track> Tracks;
    float PeakDecibels;
    float Reverb;
    float ReverbSeconds;
    bool Loops;

    /// Throws when there is nothing to hear, or when the tracks of a loop differ in length.
    Recording Perform() const;
};

}  // namespace zorvane
