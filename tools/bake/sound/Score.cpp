/*
 * Plays the notes of all tracks into one recording and finishes it. Reverberation comes before the
 * ending, so that a loop folds the echoes over its start as well, and the peak is set last, on
 * what is left.
 */
#include "bake/sound/Score.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace zorvane {

namespace {

void record(const Score::Track& track, Recording& recording) {
    // A tune comes back to the same few notes, and playing one is the slow part.
    std::map<std::pair<int, float>, std::vector<float>> played;
    for (const Note& note : track.Part.Notes) {
        // A new key gets an empty vector, which marks a note not played yet. The key can leave out
        // the voice and step length because the map serves a single track.
        std::vector<float>& samples = played[{note.Pitch, note.Length}];
        if (samples.empty()) samples = track.Voice.Play(note.Pitch, note.Length * track.StepSeconds);
        recording.Add(samples, double{note.Start} * track.StepSeconds, track.Gain, track.Pan);
    }
}

double loopSeconds(const std::vector<Score::Track>& tracks) {
    const auto secondsOf = [](const Score::Track& track) {
        return double{track.Part.Length} * track.StepSeconds;
    };
    const double seconds = secondsOf(tracks.front());
    for (const Score::Track& track : tracks) {
        if (std::abs(secondsOf(track) - seconds) > 0.001)
            throw std::runtime_error("the tracks differ in length");
    }
    return seconds;
}

}  // namespace

Recording Score::Perform() const {
    // Also true when there are no tracks at all, so `loopSeconds` can rely on a first one.
    if (std::ranges::all_of(Tracks, [](const Track& track) { return track.Part.Notes.empty(); })) {
        throw std::runtime_error("there are no notes");
    }

    Recording recording;
    for (const Track& track : Tracks) record(track, recording);
    recording.Reverberate(Reverb, ReverbSeconds);
    if (Loops) {
        recording.WrapAt(loopSeconds(Tracks));
    } else {
        recording.TrimTail();
    }
    recording.Normalise(PeakDecibels);
    return recording;
}

}  // namespace zorvane
