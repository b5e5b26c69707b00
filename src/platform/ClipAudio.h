#pragma once

#include <string_view>

#include "engine/base/EnumNames.h"

namespace zorvane {

/// Sounds that share one volume.
enum class MixerGroup { Music, Effects };

template <>
inline constexpr EnumName<MixerGroup> EnumNames<MixerGroup>[] = {
    {MixerGroup::Music, "Music"},
    {MixerGroup::Effects, "Effects"},
};

/// The sound bank's sounds, played by their own names instead of through events. Volumes run from 0 to 1.
class ClipAudio {
public:
    virtual ~ClipAudio() = default;

    /// A pitch of 2 is an octave up, and over in half the time.
    virtual void PlayOnce(std::string_view clip, MixerGroup group, float pitch, float volume) = 0;
    /// Makes the clip the music, unless it already is.
    virtual void Loop(std::string_view clip) = 0;
    virtual void FadeGroup(MixerGroup group, float volume, float seconds) = 0;
};

}  // namespace zorvane
