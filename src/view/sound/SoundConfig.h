#pragma once

#include <string>
#include <vector>

namespace zorvane {

/// How the sound managers address the sound bank.
struct SoundConfig {
    /// The volumes of the music and of the effects in one mix, from 0 to 1.
    struct Snapshot {
        float Music = 1;
        float Effects = 1;
    };

    /// The parameters that hold the volume of the music and of the effects.
    std::string BGMBus = "BGMBus";
    std::string SFXBus = "SFXBus";

    // For the manager that plays clips.
    Snapshot AllOnSnapshot{1, 1};
    Snapshot BGMOffSnapshot{0, 1};
    Snapshot FXOffSnapshot{1, 0};
    Snapshot AllOffSnapshot{0, 0};
    /// In the order of `SoundID`.
    std::vector<std::string> Clips;
};

}  // namespace zorvane
