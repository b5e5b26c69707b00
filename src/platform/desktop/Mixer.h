#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/ClipAudio.h"

namespace zorvane {

/// The audio device, for as long as it is open: voices for samples, one stream of music, and a limiter over
/// them all. There can be one at a time. Volumes run from 0 to 1.
class Mixer {
public:
    /// Null, with a line in the log, when there is no device to open.
    static std::unique_ptr<Mixer> Open();

    virtual ~Mixer() = default;

    /// The samples must outlive the mixer. Nothing happens while all of the group's voices are busy.
    virtual void Play(std::span<std::int16_t> samples, MixerGroup group, float pitch, float volume) = 0;
    virtual void FadeGroup(MixerGroup group, float volume, float seconds) = 0;

    /// Streams the file over and over, in place of any other music.
    virtual void PlayMusic(const std::string& path, double fromSeconds) = 0;
    virtual void StopMusic(float fadeSeconds) = 0;
    virtual double MusicSeconds() const = 0;
};

}  // namespace zorvane
