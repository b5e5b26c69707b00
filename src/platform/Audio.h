#pragma once

#include <string_view>

namespace zorvane {

class ClipAudio;

/// Sound, played by posting the events that the sound bank defines.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void PostEvent(std::string_view event) = 0;
    /// A bus's volume, from 0 to 100.
    virtual void SetParameter(std::string_view parameter, float value) = 0;
    /// Chooses among the variants of the events that follow this switch.
    virtual void SetSwitch(std::string_view group, std::string_view value) = 0;

    virtual ClipAudio& Clips() = 0;
};

}  // namespace zorvane
